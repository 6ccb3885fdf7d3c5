// Troops into and out of a country, always kept within 0..999, and the turn's reinforcements.
// A country outside 1..N or a player outside 1..6 does nothing.
#pragma once

#include <cstdint>

namespace tumbra {

struct GameCore;

// Troops stay within 0..999 whatever n is.
void AddTroops(GameCore& g, std::int32_t country, std::int32_t n);
void RemoveTroops(GameCore& g, std::int32_t country, std::int32_t n);
// BonusTroops for each country the player owns; the owner's total grows by what was added.
void PlaceReinforcements(GameCore& g, std::int32_t country, int player);

}  // namespace tumbra
