/*
 * Builds the table of twelve colours, each with a name, a fill and a text colour, and finds an
 * index by name.
 */
#include "base/colors.h"

namespace tumbra {

ColorTableType DefaultColorTable() {
  ColorTableType t{};
  t[1] = {"Purple", {204, 51, 255}, kBlack};
  t[2] = {"Blue", {0, 153, 204}, kBlack};
  t[3] = {"Yellow", {255, 255, 51}, kBlack};
  t[4] = {"Orange", {255, 153, 0}, kBlack};
  t[5] = {"Red", {204, 51, 0}, kWhite};
  t[6] = {"Gray", {102, 102, 102}, kWhite};
  t[7] = {"Light Blue", {0, 255, 255}, kBlack};
  t[8] = {"Pink", {255, 102, 153}, kBlack};
  t[9] = {"Green", {0, 153, 0}, kWhite};
  t[10] = {"Light Green", {102, 255, 51}, kBlack};
  t[11] = {"Brown", {153, 102, 0}, kWhite};
  t[12] = {"White", {255, 255, 255}, kBlack};
  return t;
}

int ColorIndexByName(const ColorTableType& table, const std::string& name) {
  // The search starts at 1, so the unused entry 0 never matches; if two entries share a name, the
  // lower index wins.
  for (int c = 1; c <= kNumColors; ++c)
    if (table[static_cast<std::size_t>(c)].name == name) return c;
  return 0;
}

}  // namespace tumbra
