// Who can support an attack on a country, read once off the neighbour lists of a finished map,
// so the strength of every pair of player and country is found without scanning every list.
#pragma once

#include <cstdint>
#include <vector>

namespace tumbra {

class Map;

// Who can support a target, read off the neighbour lists of a finished map. Ranges are kept
// flat: the entries of target t are [start[t], start[t + 1]).
struct StrengthTables {
  // The country count the tables were made for; 0 for no map.
  int countries = 0;
  // Countries whose list names the target. Lists name countries before water bodies, so such a
  // country supports over land even when it also shares water with the target.
  std::vector<std::int32_t> landStart;
  std::vector<std::int16_t> land;
  // Countries sharing a water body with the target whose list does not name it; each once.
  std::vector<std::int32_t> waterStart;
  std::vector<std::int16_t> water;
};

StrengthTables MakeStrengthTables(const Map& map);

}  // namespace tumbra
