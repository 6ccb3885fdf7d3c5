// Builds a Map from rows of text so that a test shows its shapes where they lie.
//   '1'..'9'  countries 1..9        'A'..'Z'  countries 10..35
//   'a'..'z'  water codes 1001..1026, '~' the same as 'a'
//   '.'  0 and '!'  999 (unfinished sea during generation), '-'  -37 (a cell being grown)
// N is the highest country that appears and LakeCode one above the highest water code, as a
// loader would set them; the derived data is left for the test to build.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "map/map.h"

namespace tumbra::maptext {

inline std::int32_t CellValueOf(char ch) {
  if (ch >= '1' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + Map::kFirstWaterCode;
  switch (ch) {
    case '~':
      return Map::kFirstWaterCode;
    case '.':
      return 0;
    case '!':
      return 999;
    case '-':
      return -37;
    default:
      throw std::invalid_argument(std::string("no cell value for '") + ch + "'");
  }
}

inline Map MapFromText(const std::vector<std::string>& rows) {
  Map map;
  const int height = static_cast<int>(rows.size());
  const int width = height == 0 ? 0 : static_cast<int>(rows.front().size());
  if (height == 0 || width == 0) throw std::invalid_argument("empty map text");
  for (const std::string& row : rows) {
    if (static_cast<int>(row.size()) != width) throw std::invalid_argument("ragged map text");
  }
  std::int32_t countries = 0;
  std::int32_t lakeCode = Map::kFirstWaterCode;
  for (const std::string& row : rows) {
    for (char ch : row) {
      const std::int32_t v = CellValueOf(ch);
      if (v >= 1 && v <= Map::kLastLandValue) countries = std::max(countries, v);
      if (v >= Map::kFirstWaterCode) lakeCode = std::max(lakeCode, v + 1);
    }
  }
  map.SetDimensions(width, height);
  if (!map.RedimensionStuff(countries, lakeCode)) throw std::logic_error("bad map text");
  for (int y = 1; y <= height; ++y) {
    for (int x = 1; x <= width; ++x) map.SetCell(x, y, CellValueOf(rows[y - 1][x - 1]));
  }
  return map;
}

}  // namespace tumbra::maptext
