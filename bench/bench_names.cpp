// Place names: one word on its own, and the naming of a whole full-size map as map making ends.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/random.h"
#include "map/map.h"
#include "voronoi_map.h"
#include "map/names.h"
#include "map/place_naming.h"

namespace {

using tumbra::Map;
using tumbra::NameTables;
using tumbra::Random;

// The benchmark world with its neighbour lists, as naming needs them.
Map VoronoiMap(std::uint64_t seed, int countries, int waters) {
  Map map = tumbra::bench::VoronoiMap(seed, countries, waters);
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
