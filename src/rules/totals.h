// Each player's country and troop totals, counted again from the map.
#pragma once

namespace tumbra {

struct GameCore;
struct GameState;

// PlayerCountries and PlayerTroops from the map; countries of a player who is out count for
// nobody.
void CalculateTotals(GameCore& g);
// The one player left in the game, or 0 while more than one (or none) is.
int SoleSurvivor(const GameState& s);

}  // namespace tumbra
