/*
 * Builds the title map at three resolutions and compares it cell by cell with its picture, then
 * checks the picture itself and the types drawn for its four regions. The order of calls matters:
 * Settings.Resolution is set first, then LayOutWindow and SetupTitleScreen run, and the map is
 * read last. The picture is indexed from 0 and the map from 1, which the comparison has to bridge.
 */
#include "fx/title_screen.h"
#include "fx/title_picture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "app/game.h"
#include "app/layout.h"
#include "platform/headless_platform.h"

namespace tumbra::testing {
namespace {

// Bounds are map cells counted from 1, both ends included: resolution 1 spans columns 2 to 65 and
// rows 5 to 40, which is 64 by 36 cells.
struct Placement {
  int resolution;
  int firstColumn, lastColumn, firstRow, lastRow;
};

// GoogleTest finds this by argument-dependent lookup and prints the resolution in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Placement& p, std::ostream* os) { *os << "resolution " << p.resolution; }

class TitleScreenTest : public ::testing::TestWithParam<Placement> {
 protected:
  // Declaration order matters: the platform is built on the log and the game on the platform.
  std::ostringstream log;
  HeadlessPlatform platform{log};
  Game game{platform, 5};

  void Build(int resolution) {
    game.state.Settings.Resolution = static_cast<std::int16_t>(resolution);
    game.map = std::make_unique<Map>();
    LayOutWindow(game);
    SetupTitleScreen(game);
  }
};

std::int32_t CellOf(char ch) {
  switch (ch) {
    case 'X': return 1;
    case 'A': return 2;
    case 'B': return 3;
    case 'C': return 4;
    default: return 1337;
  }
}

TEST_P(TitleScreenTest, PictureLiesWhereItsResolutionPutsIt) {
  const Placement p = GetParam();
  Build(p.resolution);
  const auto picture = TitlePicture(p.resolution);
  const Map& map = *game.map;
  ASSERT_EQ(static_cast<int>(picture.size()), p.lastRow - p.firstRow + 1);
  for (int x = 1; x <= map.Xsize(); ++x) {
    for (int y = 1; y <= map.Ysize(); ++y) {
      const bool inside = x >= p.firstColumn && x <= p.lastColumn && y >= p.firstRow && y <= p.lastRow;
      // At resolution 1 map cell (2, 5) reads picture[0][0]. The bounds are tested first, so cells
      // around the picture never index into it.
      const std::int32_t expected =
          inside ? CellOf(picture[y - p.firstRow][x - p.firstColumn]) : 1337;
      ASSERT_EQ(map.Cell(x, y), expected) << x << "," << y;
      const float v = map.CellVariation(x, y);
      ASSERT_TRUE(v >= 0.0f && v < 1.0f);
    }
  }
  EXPECT_EQ(map.NumberOfCountries(), 0) << "N is left as it was";
  ASSERT_EQ(map.RegionTableSize(), 4);
  EXPECT_EQ(map.CountryColor(1), game.state.Settings.UnoccupiedColor);
  EXPECT_EQ(map.CountryColor(2), 1);
  EXPECT_EQ(map.CountryColor(3), 3);
  EXPECT_EQ(map.CountryColor(4), 5);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(map.FlashShown(k), 0);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, TitleScreenTest,
                         ::testing::Values(Placement{1, 2, 65, 5, 40},
                                           Placement{2, 4, 83, 12, 49},
                                           Placement{3, 18, 97, 22, 59}),
                         [](const ::testing::TestParamInfo<Placement>& info) {
                           return "Resolution" + std::to_string(info.param.resolution);
                         });

TEST(TitlePictureTest, SizesLettersEmblemAndBlankFoot) {
  for (int resolution : {1, 2}) {
    const auto picture = TitlePicture(resolution);
    const std::size_t rows = resolution == 1 ? 36 : 38, cols = resolution == 1 ? 64 : 80;
    ASSERT_EQ(picture.size(), rows);
    std::string all;
    for (std::string_view row : picture) {
      ASSERT_EQ(row.size(), cols);
      all += row;
    }
    for (std::size_t i = rows - 6; i < rows; ++i)
      EXPECT_EQ(picture[i].find_first_not_of(' '), std::string_view::npos) << "row " << i;
    EXPECT_EQ(all.find_first_not_of(" XABC"), std::string::npos);
    // Letters reach across the picture; the emblem sits in its upper right quarter.
    std::size_t left = cols, right = 0;
    for (std::size_t y = 0; y < rows; ++y) {
      const std::string_view row = picture[y];
      const auto first = row.find('X'), last = row.rfind('X');
      if (first != std::string_view::npos) left = std::min(left, first), right = std::max(right, last);
      for (std::size_t x = 0; x < cols; ++x) {
        if (row[x] == 'A' || row[x] == 'B' || row[x] == 'C') {
          EXPECT_GT(x, cols / 2) << y;
          EXPECT_LT(y, rows / 2) << x;
        }
      }
    }
    EXPECT_LE(left, 2u);
    EXPECT_GE(right, cols - 3);
  }
  // Equal data pointers show that resolution 3 reuses the picture of resolution 2 and holds no
  // copy.
  EXPECT_EQ(TitlePicture(3).data(), TitlePicture(2).data());
}

TEST(TitleRegionsTest, PiersAndHeadquartersHalfTheTimeFromTheDisplayGenerator) {
  std::ostringstream log;
  HeadlessPlatform platform(log);
  int ports = 0, hqs = 0, total = 0;
  for (std::uint64_t seed = 1; seed <= 250; ++seed) {
    Game game(platform, seed);
    game.state.Settings.Resolution = 1;
    LayOutWindow(game);
    // The copy advances on its own, so an equal next number shows that the setup took nothing from
    // game.rng.
    Random before = game.rng;
    SetupTitleScreen(game);
    ASSERT_EQ(game.rng.Next(), before.Next()) << "no game draw is used";
    for (int k = 1; k <= 4; ++k) {
      const std::int16_t type = game.map->CountryType(k);
      ASSERT_TRUE(type == 0 || type == -1 || type == -2 || type == -3) << type;
      // In two's complement -1 has both low bits set, -2 has the 2 bit without the 1 bit, and -3
      // the reverse. So -1 counts as port and headquarters, -2 as headquarters and -3 as port.
      ports += (type & 1) != 0;
      hqs += (type & 2) != 0;
      ++total;
    }
  }
  // 250 seeds times 4 regions give 1000 samples. The share of a fair half then has a standard
  // deviation near 0.016, so 0.06 leaves almost four of them.
  EXPECT_NEAR(ports / double(total), 0.5, 0.06);
  EXPECT_NEAR(hqs / double(total), 0.5, 0.06);
}

}  // namespace
}  // namespace tumbra::testing
