// The derived data of a finished map: neighbour lists, digit cells and cell variation, as a
// loaded or freshly generated full-size map runs them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/random.h"
#include "map/map.h"
#include "voronoi_map.h"

namespace {

using tumbra::Map;
using tumbra::Random;

using tumbra::bench::VoronoiMap;

// The argument is the number of countries; the 24 waters stay fixed.
void BM_FinishUpLoad(benchmark::State& state) {
  const Map blank = VoronoiMap(2024, static_cast<int>(state.range(0)), 24);
  Random rng(1);
  for (auto _ : state) {
    // Each pass finishes a fresh copy, so no derived data carries over; the copy is timed too.
    Map map = blank;
    map.FinishUpLoad(rng, "stamp");
    benchmark::DoNotOptimize(map.DigitCoords(1, 3));
  }
  // Items are grid cells, so the rates for 100, 400 and 900 countries compare directly.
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
    // The map is reused and rng is not reseeded, so later passes place digits on a map that
    // already has them.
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
    // Reading one cell of the result keeps the compiler from dropping the work.
    benchmark::DoNotOptimize(map.CellVariation(57, 40));
  }
}
BENCHMARK(BM_BuildVariation);

}  // namespace
