#include "ai/pacing.h"

#include "app/game.h"
#include "fx/debris.h"

namespace tumbra {

namespace {

// Between two looks at the clock the desktop gets a moment, so the pause does not spin.
constexpr int kPauseStepMs = 20;

}  // namespace

void AIDelay(Game& g) {
  const std::int16_t speed = g.state.Settings.AISpeed;
  if (g.state.AppState != kAppPlaying || speed <= 1) return;
  const std::int64_t seconds = 2 * static_cast<std::int64_t>(speed) - 3;
  const std::int64_t start = g.platform.NowMs() / 1000;
  while (g.platform.NowMs() / 1000 - start < seconds && !g.platform.QuitRequested()) {
    g.platform.DoEvents();
    if (g.state.AppState != kAppPlaying) return;
    g.platform.Sleep(kPauseStepMs);
  }
}

void WaitForExplosions(Game& g) {
  while (!DebrisSettled(g) && !g.platform.QuitRequested()) {
    const std::int16_t s = g.state.AppState;
    if (s != kAppPlaying && s != kAppWindowHolds) return;
    g.platform.DoEvents();
  }
}

bool WaitStillPlaying(Game& g) {
  WaitForExplosions(g);
  return g.state.AppState == kAppPlaying;
}

void MarkCountry(Game& g, std::int32_t country, std::int16_t shape, int player) {
  const Map& m = *g.map;
  if (country < 1 || country > m.NumberOfCountries() || player < 1 || player > kNumSlots) return;
  const std::int32_t x = (m.DigitCoords(country, 1) - 1) * 8;
  const std::int32_t y = (m.DigitCoords(country, 2) - 1) * 8;
  SpawnDebris(g, 1, x, y, -1, 0, 0, shape, g.state.Players[player].PlayerColor);
}

bool GameAlreadyWon(const Game& g) {
  int alive = 0;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const Player& p = g.state.Players[slot];
    if (p.PlayerCountries >= 0 && p.PlayerKind > kKindInactive) ++alive;
  }
  return alive == 1 && DebrisSettled(g);
}

}  // namespace tumbra
