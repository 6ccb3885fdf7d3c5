// Making a whole new map, names included, as "New Game, New Map" does.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "app/layout.h"
#include "app/map_making.h"
#include "app/settings_collect.h"
#include "platform/scripted_platform.h"

namespace tumbra {
namespace {

// Set-up runs once outside the timed loop, so an iteration costs only reseeding and MakeNewMap, on
// the same Game each time.
void MakeMaps(benchmark::State& state, int resolution, int countrySize, int landPct, int islands,
              int minLake) {
  ScriptedPlatform platform;
  Game game(platform, 1);
  SetupNames(game.names);
  GameSettings& s = game.state.Settings;
  s.Resolution = static_cast<std::int16_t>(resolution);
  s.CountrySize = static_cast<std::int16_t>(countrySize);
  s.LandPct = static_cast<std::int16_t>(landPct);
  s.Islands = static_cast<std::int16_t>(islands);
  s.MinLakeSize = static_cast<std::int16_t>(minLake);
  SetPlayerDefaults(game.state);
  LayOutWindow(game);
  CollectMenuSettings(game, true);
  const MapArguments args = CollectMapSettings(game);
  std::uint64_t seed = 1;
  for (auto _ : state) {
    // A different seed for each iteration averages over many maps instead of timing one; starting
    // from 1 on every call keeps runs comparable.
    game.rng.Seed(seed++);
    MakeNewMap(game, args);
    benchmark::DoNotOptimize(game.map->LakeCode);
  }
  // Describes only the last map made, since every iteration works on the same game.
  state.counters["countries"] = game.map->NumberOfCountries();
}

// The three defaults differ only in resolution; country size 90, 70 % land, islands 2 and minimum
// lake size 10 stay fixed.
void BM_CreateMap_Default640(benchmark::State& state) { MakeMaps(state, 1, 90, 70, 2, 10); }
void BM_CreateMap_Default800(benchmark::State& state) { MakeMaps(state, 2, 90, 70, 2, 10); }
void BM_CreateMap_Default1024(benchmark::State& state) { MakeMaps(state, 3, 90, 70, 2, 10); }
// The heaviest the dialogs allow: 1024 x 768, country size 30, 90 % land, lots of islands,
// minimum lake size 20.
void BM_CreateMap_Heaviest(benchmark::State& state) { MakeMaps(state, 3, 30, 90, 3, 20); }

// Each repetition calls MakeMaps again from seed 1, so the spread among the five comes from
// timing, not from other seeds.
BENCHMARK(BM_CreateMap_Default640)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_CreateMap_Default800)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_CreateMap_Default1024)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_CreateMap_Heaviest)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace tumbra
