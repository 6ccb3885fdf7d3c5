// How much a player can bring against a country and how much defends it. Computer players ask
// this for every pair of player and country, so the neighbourhoods are looked up in tables made
// once per finished map instead of scanning every country's neighbour list each time.
#pragma once

#include <cstdint>
#include <vector>

namespace tumbra {

struct Game;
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
// Rebuilds the game's tables from its map; whoever finishes or loads a map calls this.
void BuildStrengthTables(Game& g);

// Fills g.state.Strength for `player` against `country`. A country outside 1..N gives all
// zeros; a player outside 1..6 or out of the game gets attack 0.
void StrengthCalculation(Game& g, int player, int country);

}  // namespace tumbra
