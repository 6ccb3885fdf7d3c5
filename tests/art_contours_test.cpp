// The drawn tile sheet under the Contours border style (Borders 5), drawn by the map drawing
// itself: the line between two countries stays closed, no piece of it is left standing inside a
// country, and the HQ pattern never breaks it.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/art/art.h"
#include "app/game.h"
#include "fx/map_render.h"
#include "map_text.h"
#include "platform/headless_platform.h"

namespace tumbra::testing {
namespace {

constexpr std::uint32_t kLine = 0x000000;

// Countries 1 and 2 meet along staircases both ways, one-cell peaks and notches, and a
// one-cell-wide spit pointing left and right: every step has a fillet in one country's cell and
// the other's line opened beside it, and the tips carry two fillets in one cell.
const std::vector<std::string> kBorders = {
    "1111111111111111",
    "1111211111121111",
    "1112221111222111",
    "1122222122222211",
    "1222222222222221",
    "2222111122222222",
    "2221111111222222",
    "2222111122222222",
    "2222222222222111",
    "2222222222111111",
};

class ArtContoursTest : public ::testing::Test {
 protected:
  std::ostringstream log;
  HeadlessPlatform platform{log};
  Game game{platform, 7};

  void SetUp() override {
    game.map = std::make_unique<Map>(maptext::MapFromText(kBorders));
    game.map->CountryColor(1) = 1;
    game.map->CountryColor(2) = 2;
    game.gfx.LandMap = MakeLandMapSheet();
    game.state.AppState = kAppTitle;
    game.state.Settings.Borders = 5;
  }

  // Every cell of country c drawn from variant set `set`.
  void UseSet(std::int32_t c, int set) {
    Map& map = *game.map;
    for (int y = 1; y <= map.Ysize(); ++y)
      for (int x = 1; x <= map.Xsize(); ++x)
        if (map.Cell(x, y) == c) map.SetCellVariation(x, y, (set + 0.5f) / 4);
  }

  Surface Draw() {
    Surface picture(game.map->Xsize() * 8, game.map->Ysize() * 8);
    DisplayMap(game, game.gfx.LandMap, picture);
    return picture;
  }

  std::uint32_t Fill(int color) const { return PackRgb(game.state.ColorTable[color].fill); }
};

std::string At(int x, int y) {
  return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") in cell (" +
         std::to_string(x / 8 + 1) + "," + std::to_string(y / 8 + 1) + ")";
}

// Fillets and line openings depend on the variant sets of both cells at a corner, and all
// pairs meet somewhere on a real map.
TEST_F(ArtContoursTest, LinesBetweenCountriesStayClosedAndLeaveNoStubs) {
  for (int set1 = 0; set1 < 4; ++set1) {
    for (int set2 = 0; set2 < 4; ++set2) {
      UseSet(1, set1);
      UseSet(2, set2);
      const Surface p = Draw();
      const std::string sets = "sets " + std::to_string(set1) + "," + std::to_string(set2) + ": ";
      int lines = 0;
      for (int y = 1; y + 1 < p.Height(); ++y) {
        for (int x = 1; x + 1 < p.Width(); ++x) {
          const std::uint32_t here = p.Pixel(x, y);
          const std::uint32_t up = p.Pixel(x, y - 1), down = p.Pixel(x, y + 1);
          const std::uint32_t left = p.Pixel(x - 1, y), right = p.Pixel(x + 1, y);
          if (here == kLine) {
            ++lines;
            // A line pixel with one country on both sides of it divides nothing: a stub.
            ASSERT_FALSE(up == down && up != kLine) << sets << "stub at " << At(x, y);
            ASSERT_FALSE(left == right && left != kLine) << sets << "stub at " << At(x, y);
          } else if (here == Fill(1)) {
            for (std::uint32_t n : {up, down, left, right})
              ASSERT_NE(n, Fill(2)) << sets << "the line is open at " << At(x, y);
          }
        }
      }
      EXPECT_GT(lines, p.Width()) << sets << "no border drawn";
    }
  }
}

// The HQ pattern goes down after the cell's lines, so it must keep off every line pixel.
TEST_F(ArtContoursTest, HqPatternLeavesTheLinesWhole) {
  for (int set = 0; set < 4; ++set) {
    UseSet(1, set);
    UseSet(2, 3 - set);
    for (std::int32_t hq : {1, 2}) {
      game.map->SetCountryType(hq, 0);
      const Surface plain = Draw();
      game.map->SetCountryType(hq, 2);
      const Surface withHq = Draw();
      game.map->SetCountryType(hq, 0);
      int dots = 0;
      for (int y = 0; y < plain.Height(); ++y) {
        for (int x = 0; x < plain.Width(); ++x) {
          if (plain.Pixel(x, y) == kLine) {
            ASSERT_EQ(withHq.Pixel(x, y), kLine)
                << "set " << set << " HQ " << hq << ": a dot breaks the line at " << At(x, y);
          }
          dots += withHq.Pixel(x, y) != plain.Pixel(x, y);
        }
      }
      EXPECT_GT(dots, 0) << "set " << set << ": no HQ pattern on country " << hq;
    }
  }
}

}  // namespace
}  // namespace tumbra::testing
