// Turning the water left between the countries into numbered lakes and seas.
#pragma once

#include <cstdint>

namespace tumbra {

class Map;
struct MapMakingHooks;

// Numbers every body of water from 1001 up (LakeCode ends one past the last). A body is the
// water connected through sides or corners. With a minimum lake size, a body whose side-connected
// water is smaller than that becomes land of the first country found beside it.
void MakeWaterBodies(Map& map, const MapMakingHooks& hooks);

}  // namespace tumbra
