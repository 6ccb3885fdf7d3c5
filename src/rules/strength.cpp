// StrengthCalculation over the tables of the map: it visits only the countries that touch the
// target or share a body of water with it.
#include "rules/strength.h"

#include "base/country_type.h"
#include "rules/game_core.h"
#include "base/random.h"
#include "map/map.h"

namespace tumbra {

void StrengthCalculation(GameCore& g, int player, int country) {
  StrengthResults r;
  Map& map = *g.map;
  const int n = map.NumberOfCountries();
  if (country < 1 || country > n) {
    g.state.Strength = r;
    return;
  }
  // Tables from another map would index past this one's countries.
  const StrengthTables& t = g.map->SupportTables();

  const int defender = map.Owner(country);
  const bool attackerIsDefender = player == defender;
  r.DefendStrength = map.TroopCount(country);
  std::int32_t attackWater = 0, defendWater = 0;

  // Adds a supporter's troops to the side it belongs to.
  auto support = [&](int owner, std::int32_t troops, bool acrossWater) {
    if (owner == defender) {
      (acrossWater ? defendWater : r.DefendStrength) += troops;
      ++(acrossWater ? r.DefendWaterCount : r.DefendLandCount);
    } else if (!attackerIsDefender) {  // owner == player
      (acrossWater ? attackWater : r.AttackStrength) += troops;
      ++(acrossWater ? r.AttackWaterCount : r.AttackLandCount);
    }
  };

  for (std::int32_t i = t.landStart[country]; i < t.landStart[country + 1]; ++i) {
    const int c = t.land[i];
    const int owner = map.Owner(c);
    if (owner != player && owner != defender) continue;
    const std::int32_t troops = map.TroopCount(c);
    if (troops > 0) support(owner, troops, false);
  }
  for (std::int32_t i = t.waterStart[country]; i < t.waterStart[country + 1]; ++i) {
    const int c = t.water[i];
    if (!HasPortBit(map.CountryType(c))) continue;
    const int owner = map.Owner(c);
    if (owner != player && owner != defender) continue;
    const std::int32_t troops = map.TroopCount(c);
    if (troops > 0) support(owner, troops, true);
  }

  // Support across water counts at the naval factor, a 32-bit float product.
  const float naval = g.state.NavalFactor;
  r.AttackStrength += Int(static_cast<float>(attackWater) * naval);
  r.DefendStrength += Int(static_cast<float>(defendWater) * naval);
  if (player < 1 || player > kNumSlots || g.state.Players[player].PlayerCountries < 0)
    r.AttackStrength = 0;
  g.state.Strength = r;
}

}  // namespace tumbra
