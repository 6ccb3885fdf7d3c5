// The per-country tables and the flash state of a Map.
#include <algorithm>
#include <cassert>
#include <limits>

#include "map/map.h"

namespace tumbra {

namespace {

bool InTable(int index, std::size_t size) {
  return index >= 1 && static_cast<std::size_t>(index) < size;
}

}  // namespace

std::int32_t Map::Neighbors(int country, int slot) const {
  assert(InTable(country, neighbors_.size()) && slot >= 1 && slot <= MaxNeighbors);
  return neighbors_[country][slot - 1];
}

std::int32_t Map::DigitCoords(int country, int k) const {
  assert(InTable(country, digitCoords_.size()) && k >= 1 && k <= 3);
  return digitCoords_[country][k - 1];
}

std::int16_t& Map::Owner(int country) {
  assert(InTable(country, owner_.size()));
  return owner_[country];
}

std::int16_t Map::Owner(int country) const {
  assert(InTable(country, owner_.size()));
  return owner_[country];
}

std::int32_t& Map::CountryColor(int country) {
  assert(InTable(country, countryColor_.size()));
  return countryColor_[country];
}

std::int32_t Map::CountryColor(int country) const {
  assert(InTable(country, countryColor_.size()));
  return countryColor_[country];
}

std::int32_t& Map::TroopCount(int country) {
  assert(InTable(country, troopCount_.size()));
  return troopCount_[country];
}

std::int32_t Map::TroopCount(int country) const {
  assert(InTable(country, troopCount_.size()));
  return troopCount_[country];
}

std::int16_t Map::CountryType(int country) const {
  assert(InTable(country, countryType_.size()));
  return countryType_[country];
}

bool Map::SetCountryType(int country, std::int32_t value) {
  assert(InTable(country, countryType_.size()));
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    return false;
  }
  countryType_[country] = static_cast<std::int16_t>(value);
  return true;
}

std::string& Map::CountryName(int country) {
  assert(InTable(country, countryName_.size()));
  return countryName_[country];
}

const std::string& Map::CountryName(int country) const {
  assert(InTable(country, countryName_.size()));
  return countryName_[country];
}

// Checked against the allocated names, not LakeCode: generation moves LakeCode on its own.
std::string& Map::WaterName(int water) {
  assert(InTable(water, waterName_.size()));
  return waterName_[water];
}

const std::string& Map::WaterName(int water) const {
  assert(InTable(water, waterName_.size()));
  return waterName_[water];
}

void Map::ResizeRegionTables(int count) {
  const std::size_t size = static_cast<std::size_t>(std::max(count, 0)) + 1;
  countryColor_.assign(size, 0);
  countryType_.assign(size, 0);
  flash_.assign(size, {});
}

int Map::RegionTableSize() const {
  const std::size_t size = std::min({countryColor_.size(), countryType_.size(), flash_.size()});
  return size == 0 ? 0 : static_cast<int>(size) - 1;
}

std::int16_t Map::FlashShown(int country) const {
  if (country < 1 || static_cast<std::size_t>(country) >= flash_.size()) return 0;
  return flash_[country][0];
}

// With no countries there is no flash state to touch: reads give 0 and writes are dropped,
// after the indexes are clamped as usual. The same holds past the end of the flash table,
// which the title picture sizes for its few regions while N stays the played map's.
std::int16_t Map::Flash(std::int32_t& country, std::int32_t& param) const {
  country = std::min<std::int32_t>(country, countries_);
  if (country < 1) country = 1;
  param = std::clamp<std::int32_t>(param, 1, 4);
  if (countries_ < 1 || !InTable(country, flash_.size())) return 0;
  return flash_[country][param - 1];
}

void Map::SetFlash(std::int32_t& country, std::int32_t& param, std::int16_t value) {
  country = std::min<std::int32_t>(country, countries_);
  if (country < 1) country = 1;
  param = std::clamp<std::int32_t>(param, 1, 4);
  if (countries_ < 1 || !InTable(country, flash_.size())) return;
  flash_[country][param - 1] = value;
}

const StrengthTables& Map::SupportTables() const {
  if (support_.countries != countries_ || support_.landStart.empty()) support_ = MakeStrengthTables(*this);
  return support_;
}

}  // namespace tumbra
