// The support tables of a finished map: who lists whom, and who shares water with whom.
#include <algorithm>
#include <vector>

#include "map/strength_tables.h"

#include "map/map.h"

namespace tumbra {

namespace {

// A country's entries up to the first empty one.
std::vector<std::int32_t> ListOf(const Map& map, int country) {
  std::vector<std::int32_t> entries;
  for (int k = 1; k <= Map::MaxNeighbors; ++k) {
    const std::int32_t e = map.Neighbors(country, k);
    if (e == 0) break;
    entries.push_back(e);
  }
  return entries;
}

}  // namespace

StrengthTables MakeStrengthTables(const Map& map) {
  StrengthTables t;
  const int n = map.NumberOfCountries();
  t.countries = n;
  std::vector<std::vector<std::int32_t>> lists(n + 1);
  for (int c = 1; c <= n; ++c) lists[c] = ListOf(map, c);

  // Countries per water code, each once.
  std::vector<std::vector<std::int16_t>> onWater(map.NumberOfWaters() + 1);
  auto waterIndex = [&](std::int32_t code) -> int {
    const std::int32_t w = code - kWaterCodeBase;
    return w >= 1 && w < static_cast<std::int32_t>(onWater.size()) ? w : 0;
  };
  for (int c = 1; c <= n; ++c) {
    for (std::int32_t e : lists[c]) {
      const int w = IsWaterValue(e) ? waterIndex(e) : 0;
      if (w != 0 && (onWater[w].empty() || onWater[w].back() != c))
        onWater[w].push_back(static_cast<std::int16_t>(c));
    }
  }

  std::vector<std::vector<std::int16_t>> land(n + 1);
  for (int s = 1; s <= n; ++s) {
    for (std::int32_t target : lists[s])
      if (target >= 1 && target <= n && target != s) land[target].push_back(static_cast<std::int16_t>(s));
  }

  t.landStart.assign(n + 2, 0);
  t.waterStart.assign(n + 2, 0);
  std::vector<char> seen(n + 1, 0);
  for (int target = 1; target <= n; ++target) {
    t.landStart[target] = static_cast<std::int32_t>(t.land.size());
    // A list names a country at most once in practice; a repeat must still count once.
    for (std::int16_t c : land[target]) {
      if (seen[c]) continue;
      seen[c] = 1;
      t.land.push_back(c);
    }
    t.waterStart[target] = static_cast<std::int32_t>(t.water.size());
    seen[target] = 1;
    for (std::int32_t e : lists[target]) {
      const int w = IsWaterValue(e) ? waterIndex(e) : 0;
      if (w == 0) continue;
      for (std::int16_t c : onWater[w]) {
        if (seen[c]) continue;
        seen[c] = 1;
        t.water.push_back(c);
      }
    }
    std::fill(seen.begin(), seen.end(), 0);
  }
  t.landStart[n + 1] = static_cast<std::int32_t>(t.land.size());
  t.waterStart[n + 1] = static_cast<std::int32_t>(t.water.size());
  return t;
}


}  // namespace tumbra
