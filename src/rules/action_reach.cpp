/*
 * Decides reach by walking a country's neighbour list, where an entry is either a country number
 * or a water code. Both public functions start from the country to be reached: CanAnnex looks for
 * any link to the player, CanMoveTo for a link to one given source. They only read the map.
 */
#include "rules/action_reach.h"

#include "base/country_type.h"
#include "map/map.h"

namespace tumbra {

namespace {

bool InMap(const Map& map, std::int32_t c) { return c >= 1 && c <= map.NumberOfCountries(); }

bool IsWater(std::int32_t entry) { return entry >= Map::kFirstWaterCode; }

// Neighbour lists end at the first empty entry.
bool ListsEntry(const Map& map, std::int32_t country, std::int32_t entry) {
  for (int slot = 1; slot <= Map::MaxNeighbors; ++slot) {
    const std::int32_t e = map.Neighbors(country, slot);
    if (e == 0) return false;
    if (e == entry) return true;
  }
  return false;
}

bool PortedOwnCountryOn(const Map& map, std::int32_t water, int player) {
  for (int c = 1; c <= map.NumberOfCountries(); ++c) {
    if (map.Owner(c) == player && HasPortBit(map.CountryType(c)) && ListsEntry(map, c, water))
      return true;
  }
  return false;
}

}  // namespace

bool CanAnnex(const Map& map, std::int32_t country, int player) {
  if (!InMap(map, country)) return false;
  for (int slot = 1; slot <= Map::MaxNeighbors; ++slot) {
    const std::int32_t e = map.Neighbors(country, slot);
    if (e == 0) return false;
    if (IsWater(e)) {
      // A water body without such a port does not end the search, since a later slot may still
      // give a link.
      if (PortedOwnCountryOn(map, e, player)) return true;
    } else if (InMap(map, e) && map.Owner(e) == player) {
      return true;
    }
  }
  return false;
}

// Ownership is not checked here; MoveTroopsTo checks the destination's owner itself. The shared
// border is looked up in the destination's list only.
bool CanMoveTo(const Map& map, std::int32_t source, std::int32_t destination) {
  if (!InMap(map, source) || !InMap(map, destination)) return false;
  const bool sourcePort = HasPortBit(map.CountryType(source));
  for (int slot = 1; slot <= Map::MaxNeighbors; ++slot) {
    const std::int32_t e = map.Neighbors(destination, slot);
    if (e == 0) return false;
    if (e == source) return true;
    if (sourcePort && IsWater(e) && ListsEntry(map, source, e)) return true;
  }
  return false;
}

}  // namespace tumbra
