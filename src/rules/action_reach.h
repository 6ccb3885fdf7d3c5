// Whether a player's troops can get to a country for an annexation or a troop move: over a
// shared border, or across a body of water from a country with a port.
#pragma once

#include <cstdint>

namespace tumbra {

class Map;

// A neutral country is within reach when one of its neighbours is the player's, or it lies on
// a water body that one of the player's ported countries also lies on.
bool CanAnnex(const Map& map, std::int32_t country, int player);
// Troops from `source` reach `destination` over their border, or across a water body both
// touch when the source has a port; the destination needs none.
bool CanMoveTo(const Map& map, std::int32_t source, std::int32_t destination);

}  // namespace tumbra
