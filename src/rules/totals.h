// Each player's country and troop totals, counted again from the map.
#pragma once

namespace tumbra {

struct GameCore;

// PlayerCountries and PlayerTroops from the map; countries of a player who is out count for
// nobody.
void CalculateTotals(GameCore& g);

}  // namespace tumbra
