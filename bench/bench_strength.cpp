// StrengthCalculation of every player against every country on the largest map the dialogs
// allow, beside the plain reading of every country's neighbour list; BM_StrengthRatio times
// both sweeps in turn and reports how many times faster the tables are.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/game.h"
#include "rules/strength.h"
#include "largest_map.h"
#include "platform/scripted_platform.h"
#include "tests/strength_plain.h"

namespace tumbra {
namespace {

// 1024 x 768, country size 30, 90 % land; countries shared among six players, a quarter of
// the coastal ones with ports.
struct Position {
  ScriptedPlatform platform;
  Game game{platform, 1};

  Position() {
    bench::MakeLargestMap(game);
    Map& map = *game.map;
    Random pick(7);
    for (int c = 1; c <= map.NumberOfCountries(); ++c) {
      map.Owner(c) = static_cast<std::int16_t>(1 + Int(pick.Draw() * kNumSlots));
      map.TroopCount(c) = 1 + Int(pick.Draw() * 60);
      bool coastal = false;
      for (int k = 1; k <= Map::MaxNeighbors; ++k) coastal = coastal || map.Neighbors(c, k) > 998;
      map.SetCountryType(c, coastal && pick.Draw() < 0.25 ? 1 : 0);
    }
    for (int p = 1; p <= kNumSlots; ++p) game.state.Players[p].PlayerCountries = 1;
  }

  int Countries() const { return game.map->NumberOfCountries(); }

  std::int64_t SweepFast() {
    std::int64_t sum = 0;
    for (int p = 1; p <= kNumSlots; ++p) {
      for (int c = 1; c <= Countries(); ++c) {
        StrengthCalculation(game, p, c);
        sum += game.state.Strength.AttackStrength;
      }
    }
    return sum;
  }

  std::int64_t SweepPlain() {
    std::int64_t sum = 0;
    for (int p = 1; p <= kNumSlots; ++p) {
      for (int c = 1; c <= Countries(); ++c) {
        game.state.Strength = testing::PlainStrength(game, p, c);
        sum += game.state.Strength.AttackStrength;
      }
    }
    return sum;
  }
};

void BM_StrengthCalculation(benchmark::State& state) {
  Position pos;
  for (auto _ : state) benchmark::DoNotOptimize(pos.SweepFast());
  state.SetItemsProcessed(state.iterations() * kNumSlots * pos.Countries());
  state.counters["countries"] = pos.Countries();
}

void BM_StrengthCalculationPlain(benchmark::State& state) {
  Position pos;
  for (auto _ : state) benchmark::DoNotOptimize(pos.SweepPlain());
  state.SetItemsProcessed(state.iterations() * kNumSlots * pos.Countries());
  state.counters["countries"] = pos.Countries();
}

void BM_StrengthRatio(benchmark::State& state) {
  Position pos;
  using Clock = std::chrono::steady_clock;
  Clock::duration fast{}, plain{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(pos.SweepFast());
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(pos.SweepPlain());
    const auto t2 = Clock::now();
    fast += t1 - t0;
    plain += t2 - t1;
  }
  state.counters["ratio"] = static_cast<double>(plain.count()) / static_cast<double>(fast.count());
}

BENCHMARK(BM_StrengthCalculation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrengthCalculationPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrengthRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tumbra
