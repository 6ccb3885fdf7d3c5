#include "rules/initial_troops.h"

#include "rules/game_core.h"

namespace tumbra {

namespace {

struct TroopRange {
  std::int32_t strong;  // D: the strong countries hold D minus up to a tenth of B
  std::int32_t base;    // C
  std::int32_t range;   // B
};

TroopRange RangeFor(std::int16_t initTroopCt) {
  switch (initTroopCt) {
    case kTroopsFew: return {10, 1, 10};
    case kTroopsLots: return {100, 40, 60};
    default: return {50, 10, 40};  // kTroopsNormal
  }
}

// The land neighbours come first in the list; the first water code or empty entry ends them.
bool TouchesTroops(const Map& m, int c) {
  for (int k = 1; k <= Map::MaxNeighbors; ++k) {
    const std::int32_t n = m.Neighbors(c, k);
    if (n < 1 || IsWaterValue(n)) return false;
    if (n <= m.NumberOfCountries() && m.TroopCount(n) > 0) return true;
  }
  return false;
}

std::int32_t StrongTroops(GameCore& g, const TroopRange& r) {
  return r.strong - Int(g.rng.Draw() * r.range / 10);
}

// One strong country per active player, apart from the others; when 100 picks find none,
// every empty country becomes strong.
void PlaceStrongCountry(GameCore& g, const TroopRange& r) {
  Map& m = *g.map;
  const int n = m.NumberOfCountries();
  for (int pick = 0; pick < 100; ++pick) {
    const int c = Int(g.rng.Draw() * n) + 1;
    if (c < 1 || c > n) continue;
    if (m.TroopCount(c) == 0 && !TouchesTroops(m, c)) {
      m.TroopCount(c) = StrongTroops(g, r);
      return;
    }
  }
  for (int c = 1; c <= n; ++c)
    if (m.TroopCount(c) == 0) m.TroopCount(c) = StrongTroops(g, r);
}

}  // namespace

void PlaceInitialTroops(GameCore& g) {
  Map& m = *g.map;
  const int n = m.NumberOfCountries();
  for (int c = 1; c <= n; ++c) m.TroopCount(c) = 0;
  const std::int16_t placement = g.state.Settings.InitTroopPl;
  if (placement == kPlacementNone || n == 0) return;
  const TroopRange r = RangeFor(g.state.Settings.InitTroopCt);
  for (int p = 0; p < g.state.NumActivePlayers; ++p) PlaceStrongCountry(g, r);
  const double share = (placement - 1) * 0.25;
  for (int c = 1; c <= n; ++c) {
    const double draw = g.rng.Draw();
    if (draw < share && m.TroopCount(c) == 0) m.TroopCount(c) = Int(g.rng.Draw() * r.range) + r.base;
  }
}

}  // namespace tumbra
