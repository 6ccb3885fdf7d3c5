// The derived data of a finished map: neighbour lists, digit cells and cell variation, as a
// loaded or freshly generated full-size map runs them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/random.h"
#include "map/map.h"

namespace {

using tumbra::Map;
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
  return map;
}

void BM_FinishUpLoad(benchmark::State& state) {
  const Map blank = VoronoiMap(2024, static_cast<int>(state.range(0)), 24);
  Random rng(1);
  for (auto _ : state) {
    Map map = blank;
    map.FinishUpLoad(rng, "stamp");
    benchmark::DoNotOptimize(map.DigitCoords(1, 3));
  }
  state.SetItemsProcessed(state.iterations() * Map::kGridWidth * Map::kGridHeight);
}
BENCHMARK(BM_FinishUpLoad)->Arg(100)->Arg(400)->Arg(900);

void BM_BuildNeighbors(benchmark::State& state) {
  Map map = VoronoiMap(2024, 400, 24);
  for (auto _ : state) benchmark::DoNotOptimize(map.BuildNeighbors());
}
BENCHMARK(BM_BuildNeighbors);

void BM_PlaceDigits(benchmark::State& state) {
  Map map = VoronoiMap(2024, 400, 24);
  Random rng(1);
  for (auto _ : state) {
    map.PlaceDigits(rng);
    benchmark::DoNotOptimize(map.DigitCoords(1, 3));
  }
}
BENCHMARK(BM_PlaceDigits);

void BM_BuildVariation(benchmark::State& state) {
  Map map = VoronoiMap(2024, 400, 24);
  Random rng(1);
  for (auto _ : state) {
    map.BuildVariation(rng);
    benchmark::DoNotOptimize(map.CellVariation(57, 40));
  }
}
BENCHMARK(BM_BuildVariation);

}  // namespace
