// How much a player can bring against a country and how much defends it. Computer players ask
// this for every pair of player and country, so the neighbourhoods are looked up in tables made
// once per finished map instead of scanning every country's neighbour list each time.
#pragma once

#include <cstdint>

namespace tumbra {

struct GameCore;

// Fills g.state.Strength for `player` against `country`. A country outside 1..N gives all
// zeros; a player outside 1..6 or out of the game gets attack 0.
void StrengthCalculation(GameCore& g, int player, int country);

}  // namespace tumbra
