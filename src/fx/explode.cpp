// The explosion of a country: more troops, more and higher debris; larger countries throw
// more of it per troop.
#include "fx/explode.h"

#include <algorithm>
#include <array>

#include "fx/game_scene.h"
#include "fx/debris.h"

namespace tumbra {

namespace {

struct ExplosionSize {
  std::int16_t shapeKind;
  std::int32_t elasticPct;
  std::int32_t spread;
  double liftPerTroop, liftBase;
  double countPerTroop, countBase;
};

// By size class 1..6; the two largest classes explode alike.
constexpr std::array<ExplosionSize, 7> kSizes{{
    {},
    {2, 50, 25, 0.03, 15, 0.2, 12},
    {3, 50, 27, 0.03, 16, 0.2, 15},
    {3, 55, 30, 0.05, 17, 0.3, 18},
    {4, 55, 32, 0.05, 18, 0.3, 21},
    {4, 60, 35, 0.07, 20, 0.4, 24},
    {4, 60, 35, 0.07, 20, 0.4, 24},
}};

}  // namespace

void Explode(GameScene& g, std::int32_t countryId, std::int16_t expColor) {
  const Map& map = *g.map;
  if (countryId < 1 || countryId > map.NumberOfCountries()) return;
  const std::int32_t x = (map.DigitCoords(countryId, 1) - 1) * 8;
  const std::int32_t y = (map.DigitCoords(countryId, 2) - 1) * 8;
  const std::int32_t troops = map.TroopCount(countryId);
  if (troops <= 0) {
    SpawnDebris(g, 101, x, y, 49, 40, 60, 4, expColor);
    return;
  }
  // A CountrySize from outside the dialog's range still lands on a row of the table.
  const int k = std::clamp(Int((g.state.Settings.CountrySize - 30) / 120.0 * 5) + 1, 1, 6);
  const ExplosionSize& e = kSizes[static_cast<std::size_t>(k)];
  SpawnDebris(g, Nearest(troops * e.countPerTroop + e.countBase),
              x, y, Nearest(troops * e.liftPerTroop + e.liftBase), e.spread, e.elasticPct,
              e.shapeKind, expColor);
}

}  // namespace tumbra
