// One whole computer-only game as "tumbra-cli play" runs it with its defaults: a new map at
// the default terraform options, six computer players (one of each built-in personality), the
// default game settings, no pauses, played to a winner or the 500-round limit with the
// bookkeeping checked after every tick. The map making is timed with the game.
#include <benchmark/benchmark.h>

#include <sstream>

#include "tools/cli/play_command.h"

namespace tumbra::cli {
namespace {

void BM_PlayDefaultGame(benchmark::State& state) {
  PlayOptions options;
  options.seed = static_cast<std::uint64_t>(state.range(0));
  std::int64_t rounds = 0;
  for (auto _ : state) {
    std::ostringstream messages;
    bool mapLoaded = true;
    const GameOutcome outcome = PlayGame(options, 1, messages, mapLoaded);
    if (!outcome.fault.empty()) {
      state.SkipWithError(outcome.fault.c_str());
      break;
    }
    rounds = outcome.rounds;
    benchmark::DoNotOptimize(outcome.winner);
  }
  state.counters["rounds"] = static_cast<double>(rounds);
}
BENCHMARK(BM_PlayDefaultGame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbra::cli
