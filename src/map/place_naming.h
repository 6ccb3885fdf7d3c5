// Names for every place of a new map: countries, islands, seas and lakes.
#pragma once

#include <functional>

#include "map/names.h"

namespace tumbra {

class Map;
class Random;

// Names every country 1..N (islands in their own forms), then every body of water from the
// last down to 1 (seas touch the grid's edge, the rest are lakes).
void NamePlaces(Map& map, const NameTables& tables, Random& rng,
                const std::function<void()>& letterStep);

}  // namespace tumbra
