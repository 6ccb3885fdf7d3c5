/*
 * Tells how two countries touch, either for one pair by walking neighbour lists or for the whole
 * map as a flat table built from the strength tables. It also adds up the danger to a player's
 * HQs, using the weight in ActiveParams and the strengths that StrengthCalculation leaves in the
 * shared game state.
 */
#include "ai/relations.h"

#include <algorithm>
#include <cmath>

#include "ai/personality.h"
#include "base/country_type.h"
#include "rules/game_core.h"
#include "base/random.h"
#include "rules/strength.h"

namespace tumbra {

namespace {

bool IsCountry(const Map& m, std::int32_t c) { return c >= 1 && c <= m.NumberOfCountries(); }

}  // namespace

std::int16_t CountryRelation(GameCore& g, std::int32_t a, std::int32_t b) {
  if (a == b) return kRelationSame;
  const Map& m = *g.map;
  if (!IsCountry(m, a) || !IsCountry(m, b)) return kRelationNone;
  for (int k = 1; k <= Map::MaxNeighbors; ++k) {
    if (g.state.AppState != kAppPlaying) return kRelationNone;
    const std::int32_t e = m.Neighbors(b, k);
    // A 0 ends b's list, so nothing behind it is looked at.
    if (e == 0) return kRelationNone;
    if (e == a) return kRelationLand;
    if (IsWaterValue(e)) {
      for (int j = 1; j <= Map::MaxNeighbors; ++j)
        if (m.Neighbors(a, j) == e) return kRelationWater;
    }
  }
  return kRelationNone;
}

RelatedCountries MakeRelatedCountries(GameCore& g) {
  const int n = g.map->NumberOfCountries();
  const StrengthTables& t = g.map->SupportTables();
  RelatedCountries r;
  // Slot 0 is unused and slot n + 1 closes the last range. If country 1 has 3 entries and country
  // 2 has 2, start[1] is 0, start[2] is 3 and start[3] is 5.
  r.start.assign(n + 2, 0);
  std::vector<RelatedCountries::Entry> one;
  for (int x = 1; x <= n; ++x) {
    r.start[x] = static_cast<std::int32_t>(r.entries.size());
    one.clear();
    // land[x] holds the countries whose lists name x, water[x] those that share a body of water
    // with x without naming it: exactly CountryRelation(x, y) = kRelationLand and kRelationWater.
    for (std::int32_t i = t.landStart[x]; i < t.landStart[x + 1]; ++i)
      one.push_back({t.land[i], kRelationLand});
    for (std::int32_t i = t.waterStart[x]; i < t.waterStart[x + 1]; ++i)
      if (t.water[i] != x) one.push_back({t.water[i], kRelationWater});
    std::sort(one.begin(), one.end(),
              [](const auto& p, const auto& q) { return p.country < q.country; });
    r.entries.insert(r.entries.end(), one.begin(), one.end());
  }
  r.start[n + 1] = static_cast<std::int32_t>(r.entries.size());
  return r;
}

std::int32_t HQDanger(GameCore& g, int player) {
  const Map& m = *g.map;
  const double weight = g.ai.ActiveParams[HQDangerWeight];
  double sum = 0.0;
  for (int x = 1; x <= m.NumberOfCountries(); ++x) {
    if (m.Owner(x) != player || !HasHQBit(m.CountryType(x))) continue;
    for (int i = 1; i <= kNumSlots; ++i) {
      if (i == player) continue;
      // The result is read from g.state.Strength at once, because the next call uses the same
      // place.
      StrengthCalculation(g, i, x);
      const double a = g.state.Strength.AttackStrength, d = g.state.Strength.DefendStrength;
      if (a + d != 0 && a != 0) {
        // With weight 500, A = 30 and D = 10 this adds 375. A step that is not finite is dropped
        // and the sum so far is kept.
        const double next = sum + weight * a / (a + d);
        if (std::isfinite(next)) sum = next;
      }
    }
  }
  // Beyond 32 bits the danger stops growing.
  sum = std::clamp(sum, -2147483648.0, 2147483647.0);
  return Nearest(sum);
}

}  // namespace tumbra
