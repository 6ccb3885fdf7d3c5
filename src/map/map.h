// One world: a grid of 8 x 8-pixel cells, each a land country (1..998) or a body of water
// (1001 and up), with the per-country tables and the data derived from the grid.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/limits.h"
#include "map/strength_tables.h"

namespace tumbra {

class Random;

class Map {
 public:
  static constexpr int kGridWidth = 114;
  static constexpr int kGridHeight = 80;
  static constexpr int MaxNeighbors = 20;
  static constexpr int kMaxCountries = 998;
  // Cell values above this are water; this and below are land.
  static constexpr std::int32_t kLastLandValue = tumbra::kLastLandValue;
  static constexpr std::int32_t kFirstWaterCode = tumbra::kFirstWaterCode;
  // Every body of water needs a cell of its own, so no map can hold more than this.
  static constexpr std::int32_t kMaxLakeCode = kFirstWaterCode + kGridWidth * kGridHeight;

  Map();

  // Public data members.
  std::int32_t LakeCode = kFirstWaterCode;  // 1001 + number of water bodies
  std::int16_t MaxCountrySize = 0;
  std::int16_t MinLakeSize = 0;
  std::string MapName;
  std::string MapStamp;

  std::int16_t Xsize() const { return xsize_; }
  std::int16_t Ysize() const { return ysize_; }
  std::int16_t NumberOfCountries() const { return countries_; }
  // Entries of WaterName.
  std::int32_t NumberOfWaters() const { return LakeCode - kWaterCodeBase; }
  // Whether a map value names one of this map's countries, or one of its water bodies.
  bool HoldsCountry(std::int32_t v) const { return v >= 1 && v <= NumberOfCountries(); }
  bool HoldsWater(std::int32_t v) const {
    return v >= kFirstWaterCode && v - kWaterCodeBase <= NumberOfWaters();
  }

  // Clamped access: coordinates outside 1..Xsize, 1..Ysize move to the nearest edge cell and
  // the clamped values are written back into the caller's variables.
  std::int32_t Grid(std::int32_t& x, std::int32_t& y) const;
  void SetGrid(std::int32_t& x, std::int32_t& y, std::int32_t value);
  // Unclamped access for loops that stay inside 1..Xsize, 1..Ysize.
  std::int32_t Cell(int x, int y) const { return grid_[Index(x, y)]; }
  void SetCell(int x, int y, std::int32_t value) { grid_[Index(x, y)] = value; }
  bool InGrid(int x, int y) const { return x >= 1 && y >= 1 && x <= xsize_ && y <= ysize_; }

  float CellVariation(int x, int y) const { return variation_[Index(x, y)]; }
  void SetCellVariation(int x, int y, float value) { variation_[Index(x, y)] = value; }

  // Per-country tables, indexed 1..N. An index outside that range is the caller's error.
  std::int32_t Neighbors(int country, int slot) const;
  std::int32_t DigitCoords(int country, int k) const;
  std::int16_t& Owner(int country);
  std::int16_t Owner(int country) const;
  std::int32_t& CountryColor(int country);
  std::int32_t CountryColor(int country) const;
  std::int32_t& TroopCount(int country);
  std::int32_t TroopCount(int country) const;
  std::int16_t CountryType(int country) const;
  // Narrowed to 16 bits; returns false (and changes nothing) when the value does not fit.
  bool SetCountryType(int country, std::int32_t value);
  std::string& CountryName(int country);
  const std::string& CountryName(int country) const;
  // Indexed 1..NumberOfWaters().
  std::string& WaterName(int water);
  const std::string& WaterName(int water) const;

  // Flash state; country is clamped to 1..N and param to 1..4, written back to the caller. A
  // country past the flash table (see ResizeRegionTables) reads 0 and takes no write.
  std::int16_t Flash(std::int32_t& country, std::int32_t& param) const;
  void SetFlash(std::int32_t& country, std::int32_t& param, std::int16_t value);

  void SetDimensions(int x, int y);
  // Reallocates, cleared, every per-country table for `countries` countries and the water
  // names for `lakeCode` - 1000 bodies. Returns false and changes nothing when the counts are
  // impossible (countries outside 0..998, lakeCode outside 1001..kMaxLakeCode).
  bool RedimensionStuff(std::int32_t countries, std::int32_t lakeCode);
  // The title picture's regions: colour, type and flash tables for `count` entries, cleared,
  // while N and the other tables stay as they are.
  void ResizeRegionTables(int count);
  // Entries 1..RegionTableSize() of CountryColor, CountryType and the flash state exist; a cell
  // value above it has nothing to be drawn with.
  int RegionTableSize() const;
  // Flash(c, 1) without the clamping to N, 0 for a country outside the flash table.
  std::int16_t FlashShown(int country) const;
  // Sizes the water names, cleared, for LakeCode - 1000 entries once the water bodies are made.
  // Returns false and changes nothing when LakeCode is out of range.
  bool AllocateWaterNames();
  // After the grid and the tables of a loaded map are filled: derived data, then the stamp.
  void FinishUpLoad(Random& rng, const std::string& lastMapStamp);

  // Derived data. BuildNeighbors returns false when a country has more than 20 neighbours; on
  // success it also makes the support tables, so they always follow the neighbour lists.
  bool BuildNeighbors();
  // Who can support whom on this map, always made from the neighbour lists as they stand.
  const StrengthTables& SupportTables() const;
  void PlaceDigits(Random& rng);
  void BuildVariation(Random& rng);

  // Called once per grid column by the derived-data steps, so a long build can show progress
  // and let the window breathe.
  void SetProgress(std::function<void()> progress) { progress_ = std::move(progress); }

 private:
  static int Index(int x, int y) { return (y - 1) * kGridWidth + (x - 1); }
  void StepProgress() const {
    if (progress_) progress_();
  }

  std::int16_t xsize_ = 0;
  std::int16_t ysize_ = 0;
  std::int16_t countries_ = 0;
  std::vector<std::int32_t> grid_;
  std::vector<float> variation_;
  std::vector<std::array<std::int32_t, MaxNeighbors>> neighbors_;  // [c] for c = 1..N
  std::vector<std::array<std::int32_t, 3>> digitCoords_;
  std::vector<std::int16_t> owner_;
  std::vector<std::int32_t> countryColor_;
  std::vector<std::int32_t> troopCount_;
  std::vector<std::int16_t> countryType_;
  std::vector<std::string> countryName_;
  std::vector<std::string> waterName_;
  std::vector<std::array<std::int16_t, 4>> flash_;
  std::function<void()> progress_;
  // Made by BuildNeighbors, dropped whenever the lists are resized or rebuilt; made on first
  // use when a map's lists were never built (a map assembled by hand).
  mutable StrengthTables support_;
};

}  // namespace tumbra
