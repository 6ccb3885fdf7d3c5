/*
 * Keeps events running while explosions finish, reading the game's state afresh on each pass
 * because an event may change it.
 */
#include "rules/pauses.h"

#include "rules/game_core.h"

namespace tumbra {

void WaitForExplosions(GameCore& g) {
  while (!g.show->DebrisSettled() && !g.platform.QuitRequested()) {
    const std::int16_t s = g.state.AppState;
    if (s != kAppPlaying && s != kAppWindowHolds) return;
    g.platform.DoEvents();
  }
}

bool WaitStillPlaying(GameCore& g) {
  WaitForExplosions(g);
  return g.state.AppState == kAppPlaying;
}

bool GameAlreadyWon(const GameCore& g) {
  int alive = 0;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const Player& p = g.state.Players[slot];
    // Zero countries still counts as alive: that player has yet to choose an HQ.
    if (p.PlayerCountries >= 0 && p.PlayerKind > kKindInactive) ++alive;
  }
  return alive == 1 && g.show->DebrisSettled();
}

}  // namespace tumbra
