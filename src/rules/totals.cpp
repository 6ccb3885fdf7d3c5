/*
 * Recounts the totals in two passes, zeroing the players first and then adding up the map, and
 * looks for a sole survivor in those country counts.
 */
#include "rules/totals.h"

#include "rules/game_core.h"

namespace tumbra {

void CalculateTotals(GameCore& g) {
  GameState& s = g.state;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    Player& p = s.Players[slot];
    // Zeroing the -1 would bring a player who is out back into the game.
    if (p.PlayerCountries == -1) continue;
    p.PlayerCountries = 0;
    p.PlayerTroops = 0;
  }
  const Map& m = *g.map;
  for (int c = 1; c <= m.NumberOfCountries(); ++c) {
    const int owner = m.Owner(c);
    if (owner < 1 || owner > kNumSlots) continue;
    Player& p = s.Players[owner];
    // What a player who is out still holds counts for nobody.
    if (p.PlayerCountries == -1) continue;
    ++p.PlayerCountries;
    p.PlayerTroops += m.TroopCount(c);
  }
}

int SoleSurvivor(const GameState& s) {
  int alive = 0, last = 0;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const Player& p = s.Players[slot];
    // Holding 0 countries still counts as alive, so two active players with 0 and 5 give 0.
    if (p.PlayerKind > kKindInactive && p.PlayerCountries >= 0) {
      ++alive;
      last = slot;
    }
  }
  return alive == 1 ? last : 0;
}

}  // namespace tumbra
