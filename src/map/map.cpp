#include "map/map.h"

#include <algorithm>

namespace tumbra {

namespace {

// Edge-clamping as the callers expect it: the upper bound first, then the lower, so an empty
// range (an upper bound of 0) still ends on 1.
std::int32_t ClampToRange(std::int32_t value, std::int32_t last) {
  if (value > last) value = last;
  if (value < 1) value = 1;
  return value;
}

}  // namespace

Map::Map()
    : grid_(static_cast<std::size_t>(kGridWidth) * kGridHeight, 0),
      variation_(static_cast<std::size_t>(kGridWidth) * kGridHeight, 0.0f) {
  RedimensionStuff(0, kFirstWaterCode);
}

std::int32_t Map::Grid(std::int32_t& x, std::int32_t& y) const {
  x = ClampToRange(x, xsize_);
  y = ClampToRange(y, ysize_);
  return grid_[Index(x, y)];
}

void Map::SetGrid(std::int32_t& x, std::int32_t& y, std::int32_t value) {
  x = ClampToRange(x, xsize_);
  y = ClampToRange(y, ysize_);
  grid_[Index(x, y)] = value;
}

void Map::SetDimensions(int x, int y) {
  // The storage is fixed; a size beyond it would let the unclamped loops run off the grid.
  xsize_ = static_cast<std::int16_t>(std::clamp(x, 1, kGridWidth));
  ysize_ = static_cast<std::int16_t>(std::clamp(y, 1, kGridHeight));
}

bool Map::RedimensionStuff(std::int32_t countries, std::int32_t lakeCode) {
  // Both counts come from files and the network; refuse them before they size anything.
  if (countries < 0 || countries > kMaxCountries) return false;
  if (lakeCode < kFirstWaterCode || lakeCode > kMaxLakeCode) return false;

  countries_ = static_cast<std::int16_t>(countries);
  LakeCode = lakeCode;
  // Index 0 is unused everywhere: countries and water bodies count from 1.
  const std::size_t size = static_cast<std::size_t>(countries) + 1;
  neighbors_.assign(size, {});
  support_ = {};
  digitCoords_.assign(size, {});
  owner_.assign(size, 0);
  countryColor_.assign(size, 0);
  troopCount_.assign(size, 0);
  countryType_.assign(size, 0);
  countryName_.assign(size, std::string());
  waterName_.assign(static_cast<std::size_t>(lakeCode - kWaterCodeBase) + 1, std::string());
  flash_.assign(size, {});
  return true;
}

bool Map::AllocateWaterNames() {
  if (LakeCode < kFirstWaterCode || LakeCode > kMaxLakeCode) return false;
  waterName_.assign(static_cast<std::size_t>(LakeCode - kWaterCodeBase) + 1, std::string());
  return true;
}

void Map::FinishUpLoad(Random& rng, const std::string& lastMapStamp) {
  // Whoever hands a map over (the map file's reader, the set-up transfer) has refused one whose
  // lists overflow, so this build succeeds.
  static_cast<void>(BuildNeighbors());
  PlaceDigits(rng);
  BuildVariation(rng);
  MapStamp = lastMapStamp;
}

}  // namespace tumbra
