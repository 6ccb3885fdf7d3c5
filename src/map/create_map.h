// Making a new random world: countries grown as blobs on an all-water grid, islands by the
// seeding rule, lakes and seas numbered (small lakes filled in), derived data and names.
#pragma once

#include <cstdint>
#include <functional>

namespace tumbra {

class Map;
class Random;
struct NameTables;

// The arguments a new map is made with.
struct MapArguments {
  std::int16_t CountryCount = 0;
  std::int16_t MaximumCountrySize = 0;
  std::int16_t MinimumLakeSize = 0;
  double LandPct = 0;
  double PropPct = 0;
  double ShapePct = 0;
  double CoastPctKeep = 0;
  double IslePctKeep = 0;
};

struct MapMakingHooks {
  // Shows that the work goes on; called per country attempt, per water body and per column.
  std::function<void()> showProgress;
  // Lets pending window events run.
  std::function<void()> doEvents;
  // Whole-grid coast refreshes and pass-by-pass flood fills: slow, the plain form of the rules,
  // kept to check that the fast steps give the same maps.
  bool plainSteps = false;
};

// The largest country the cell list can grow.
constexpr int kMaxGrowthCells = 255;

// Builds a complete map of the map's current dimensions. `countrySize` and `islands` are the
// options as set: a country size of 150 or more asks for random sizes. Everything random is drawn
// from `rng` in a fixed order, so a seed and the settings give the same map.
void CreateMap(Map& map, const MapArguments& args, std::int16_t countrySize, std::int16_t islands,
               Random& rng, const NameTables& names, const MapMakingHooks& hooks);

}  // namespace tumbra
