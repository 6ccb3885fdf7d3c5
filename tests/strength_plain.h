// StrengthCalculation written straight from its definition: every country is read, its
// neighbour entries in order. The tables-based one must give the same six results.
#pragma once

#include <ostream>

#include "app/game.h"
#include "base/random.h"
#include "map/map.h"

namespace tumbra {

// Kept in tumbra, the namespace of StrengthResults, because GoogleTest finds this operator and
// PrintTo through the type of their arguments.
inline bool operator==(const StrengthResults& a, const StrengthResults& b) {
  return a.AttackStrength == b.AttackStrength && a.DefendStrength == b.DefendStrength &&
         a.AttackLandCount == b.AttackLandCount && a.AttackWaterCount == b.AttackWaterCount &&
         a.DefendLandCount == b.DefendLandCount && a.DefendWaterCount == b.DefendWaterCount;
}

inline void PrintTo(const StrengthResults& r, std::ostream* os) {
  *os << "A " << r.AttackStrength << " (" << r.AttackLandCount << " land, " << r.AttackWaterCount
      << " water), D " << r.DefendStrength << " (" << r.DefendLandCount << " land, "
      << r.DefendWaterCount << " water)";
}

}  // namespace tumbra

namespace tumbra::testing {

// The list ends at its first 0 entry or after MaxNeighbors entries, so nothing behind a 0 is
// looked at.
inline bool ListHas(const Map& map, int country, std::int32_t entry) {
  for (int k = 1; k <= Map::MaxNeighbors; ++k) {
    const std::int32_t e = map.Neighbors(country, k);
    if (e == 0) return false;
    if (e == entry) return true;
  }
  return false;
}

inline StrengthResults PlainStrength(const Game& g, int player, int target) {
  StrengthResults r;
  const Map& map = *g.map;
  const int n = map.NumberOfCountries();
  if (target < 1 || target > n) return r;
  const int defender = map.Owner(target);
  r.DefendStrength = map.TroopCount(target);
  std::int32_t attackWater = 0, defendWater = 0;
  for (int c = 1; c <= n; ++c) {
    // The target is skipped because its own troops already stand in DefendStrength.
    if (c == target || (map.Owner(c) != player && map.Owner(c) != defender)) continue;
    const bool troops = map.TroopCount(c) > 0;
    const bool port = (map.CountryType(c) & 1) != 0;
    int how = 0;  // 1 over land, 2 across water
    for (int k = 1; k <= Map::MaxNeighbors && how == 0; ++k) {
      const std::int32_t e = map.Neighbors(c, k);
      if (e == 0) break;
      if (e == target && troops) how = 1;
      // Across water, a country needs a port, troops and a water entry that the target lists too.
      // The loop ends at the first entry that qualifies, so no country counts twice.
      if (e > Map::kLastLandValue && port && troops && ListHas(map, target, e)) how = 2;
    }
    if (how == 0) continue;
    const std::int32_t t = map.TroopCount(c);
    // When the player already owns the target, its countries are counted for the defence alone.
    if (map.Owner(c) == player && defender != player) {
      if (how == 1) r.AttackStrength += t, ++r.AttackLandCount;
      else attackWater += t, ++r.AttackWaterCount;
    }
    if (map.Owner(c) == defender) {
      if (how == 1) r.DefendStrength += t, ++r.DefendLandCount;
      else defendWater += t, ++r.DefendWaterCount;
    }
  }
  // Water troops are summed before the factor and the rounding: at 0.5, three fives give Int(7.5)
  // = 7, while rounding each one would give 6.
  r.AttackStrength = Int(g.state.NavalFactor * static_cast<float>(attackWater)) + r.AttackStrength;
  r.DefendStrength = Int(g.state.NavalFactor * static_cast<float>(defendWater)) + r.DefendStrength;
  // Clears the total but keeps the attack counts. The range tests come first, so Players is never
  // indexed with a player outside 1 to kNumSlots.
  if (player < 1 || player > kNumSlots || g.state.Players[player].PlayerCountries < 0)
    r.AttackStrength = 0;
  return r;
}

}  // namespace tumbra::testing
