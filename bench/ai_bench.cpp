// One computer decision of each phase in a mid-game position on the largest map the dialogs
// allow: 1024 x 768, country size 30, 90 % land, six computer players. The position is put
// back before every decision, outside the timing; pauses are skipped (Fastest, and debris gone
// at the first look), but the decision's show (flash, redraw, sound) is timed with it.
#include <benchmark/benchmark.h>

#include <memory>

#include "ai/ai_attack.h"
#include "ai/ai_move.h"
#include "ai/ai_reinforce.h"
#include "ai/personality.h"
#include "app/game.h"
#include "rules/totals.h"
#include "fx/debris.h"
#include "largest_map.h"
#include "platform/scripted_platform.h"

namespace tumbra {
namespace {

struct MidGame {
  ScriptedPlatform platform;
  Game game{platform, 1};
  Map savedMap;
  GameState savedState;

  MidGame() {
    bench::MakeLargestMap(game);
    GameSettings& s = game.state.Settings;
    s.AISpeed = 1;
    s.Sound = 2;
    for (int p = 1; p <= kNumSlots; ++p) {
      game.state.Players[p].PlayerPersonality = static_cast<std::int16_t>(p);
      game.state.Players[p].PlayerCountries = 0;
      for (int v = 1; v <= kNumSlots; ++v) game.state.PairFactor[p][v] = 1;
    }
    // A seventh of the countries still neutral, the rest shared among the six; each player's
    // first country its HQ; a quarter of the coastal ones with ports.
    Map& map = *game.map;
    Random pick(7);
    bool hasHQ[kNumSlots + 1] = {};
    for (int c = 1; c <= map.NumberOfCountries(); ++c) {
      const int owner = Int(pick.Draw() * 7);
      map.Owner(c) = static_cast<std::int16_t>(owner);
      map.TroopCount(c) = 1 + Int(pick.Draw() * 60);
      bool coastal = false;
      for (int k = 1; k <= Map::MaxNeighbors; ++k) coastal = coastal || map.Neighbors(c, k) > 998;
      int type = owner != 0 && coastal && pick.Draw() < 0.25 ? 1 : 0;
      if (owner != 0 && !hasHQ[owner]) {
        hasHQ[owner] = true;
        type |= 2;
      }
      map.SetCountryType(c, type);
      map.CountryColor(c) = owner == 0 ? s.UnoccupiedColor : game.state.Players[owner].PlayerColor;
    }
    CalculateTotals(game);
    game.state.AppState = kAppPlaying;
    platform.onDoEvents = [this] {
      if (!DebrisSettled(game)) ResetBalls(game);
    };
    savedMap = map;
    savedState = game.state;
  }

  void Restore() {
    *game.map = savedMap;
    game.state = savedState;
    ResetBalls(game);
    platform.soundsPlayed.clear();
  }
};

template <typename Decide>
void RunDecision(benchmark::State& state, Decide decide) {
  MidGame pos;
  for (auto _ : state) {
    state.PauseTiming();
    pos.Restore();
    state.ResumeTiming();
    decide(pos.game);
  }
  state.counters["countries"] = pos.game.map->NumberOfCountries();
}

void BM_AIReinforce(benchmark::State& state) {
  RunDecision(state, [](Game& g) { AIReinforce(g, 1, 1); });
}

void BM_AIAttack(benchmark::State& state) {
  RunDecision(state, [](Game& g) { AIAttack(g, 1, 2); });
}

void BM_AIMove(benchmark::State& state) {
  RunDecision(state, [](Game& g) { AIMove(g, 1, 3); });
}

BENCHMARK(BM_AIReinforce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AIAttack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AIMove)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbra
