// Place names: one word on its own, and the naming of a whole full-size map as map making ends.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/random.h"
#include "map/map.h"
#include "map/names.h"

namespace {

using tumbra::Map;
using tumbra::NameTables;
using tumbra::Random;

// A full-size world from seeded centres, each cell taking its nearest centre's value; the
// first `waters` centres are water bodies, the rest countries.
Map VoronoiMap(std::uint64_t seed, int countries, int waters) {
  Random rng(seed);
  struct Centre {
    int x, y;
    std::int32_t value;
  };
  std::vector<Centre> centres;
  for (int i = 0; i < waters + countries; ++i) {
    const int x = tumbra::Int(rng.Draw() * Map::kGridWidth) + 1;
    const int y = tumbra::Int(rng.Draw() * Map::kGridHeight) + 1;
    centres.push_back({x, y, i < waters ? Map::kFirstWaterCode + i : i - waters + 1});
  }
  Map map;
  map.SetDimensions(Map::kGridWidth, Map::kGridHeight);
  map.RedimensionStuff(countries, Map::kFirstWaterCode + waters);
  for (int x = 1; x <= Map::kGridWidth; ++x) {
    for (int y = 1; y <= Map::kGridHeight; ++y) {
      std::size_t best = 0;
      int bestDist = 1 << 30;
      for (std::size_t i = 0; i < centres.size(); ++i) {
        const int dx = centres[i].x - x;
        const int dy = centres[i].y - y;
        if (dx * dx + dy * dy < bestDist) {
          bestDist = dx * dx + dy * dy;
          best = i;
        }
      }
      map.SetCell(x, y, centres[best].value);
    }
  }
  map.BuildNeighbors();
  return map;
}

NameTables Tables() {
  NameTables tables;
  tumbra::SetupNames(tables);
  return tables;
}

void BM_MakeName(benchmark::State& state) {
  const NameTables tables = Tables();
  Random rng(1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(tumbra::MakeName(tables, rng, 2, 6, true, {}));
  }
}
BENCHMARK(BM_MakeName);

void BM_NamePlaces(benchmark::State& state) {
  const NameTables tables = Tables();
  Map map = VoronoiMap(2024, 300, 24);
  Random rng(1);
  int steps = 0;
  for (auto _ : state) {
    tumbra::NamePlaces(map, tables, rng, [&] { ++steps; });
    benchmark::DoNotOptimize(map.CountryName(1));
  }
  benchmark::DoNotOptimize(steps);
  state.SetItemsProcessed(state.iterations() * (map.NumberOfCountries() + map.NumberOfWaters()));
}
BENCHMARK(BM_NamePlaces);

}  // namespace
