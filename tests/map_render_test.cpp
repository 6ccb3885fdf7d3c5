#include "fx/map_render.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>

#include "app/game.h"
#include "app/redraw_screen.h"
#include "fx/map_render_redraw.h"
#include "fx/ocean.h"
#include "map_text.h"
#include "platform/headless_platform.h"
#include "render_test_sheet.h"

namespace tumbra::testing {
namespace {

constexpr std::uint32_t kSea = 0x102030;

class MapRenderTest : public ::testing::Test {
 protected:
  std::ostringstream log;
  HeadlessPlatform platform{log};
  Game game{platform, 7};

  // Countries take their own number as colour; the buffers hold plain sea.
  void Use(const std::vector<std::string>& rows) {
    game.map = std::make_unique<Map>(maptext::MapFromText(rows));
    Map& map = *game.map;
    for (int c = 1; c <= map.NumberOfCountries(); ++c) map.CountryColor(c) = c;
    game.gfx.LandMap = MakeTestSheet(game.state.ColorTable);
    game.gfx.MapBuffer.Resize(map.Xsize() * 8, map.Ysize() * 8);
    game.gfx.MapBuffer.Clear(kSea);
    game.state.AppState = kAppTitle;
    game.state.Settings.Borders = 6;
  }
  void Draw() {
    game.gfx.MapBuffer.Clear(kSea);
    DisplayMap(game);
  }
  std::uint32_t Px(int cellX, int cellY, int dx, int dy) const {
    return game.gfx.MapBuffer.Pixel((cellX - 1) * 8 + dx, (cellY - 1) * 8 + dy);
  }
  std::uint32_t Fill(int color) const { return PackRgb(game.state.ColorTable[color].fill); }
  int CountInCell(int cellX, int cellY, std::uint32_t color) const {
    int n = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) n += Px(cellX, cellY, x, y) == color;
    return n;
  }
};

TEST_F(MapRenderTest, GridEdgeIsNotWaterButTheSeaIs) {
  Use({"1a",
       "1a"});
  Draw();
  // The first column touches only the grid edge on its left, top and bottom: a full square.
  EXPECT_EQ(CountInCell(1, 1, Fill(1)), 64 - 8);
  for (int y = 0; y < 8; ++y) {
    EXPECT_EQ(Px(1, 1, 0, y), Fill(1)) << "left edge row " << y;
    EXPECT_EQ(Px(1, 1, 7, y), kSea) << "right side faces water, row " << y;
  }
  EXPECT_EQ(Px(1, 1, 3, 0), Fill(1));
  EXPECT_EQ(Px(1, 2, 3, 7), Fill(1));
  EXPECT_EQ(CountInCell(2, 1, kSea), 64) << "water cells are never drawn";
}

TEST_F(MapRenderTest, FlashingCountryIsWhiteWithBlackDigitsAndKeepsNeighbourFillets) {
  Use({"222",
       "221",
       "222"});
  Map& map = *game.map;
  map.PlaceDigits(game.rng);
  ASSERT_EQ(map.DigitCoords(1, 1), 3);
  map.Owner(1) = 1;
  game.state.Players[1].PlayerColor = 5;  // red: white text
  map.CountryColor(1) = 5;
  map.TroopCount(1) = 6;
  game.state.AppState = kAppPlaying;

  Draw();
  EXPECT_EQ(Px(3, 2, 4, 4), Fill(5));
  EXPECT_EQ(Px(3, 2, 1, 0), Fill(2)) << "the fillet of the neighbour above and left";
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Px(3, 2, 0, k), 0xFFFFFFu) << "white digit, row " << k;
  EXPECT_EQ(Px(3, 2, 0, 3), Fill(5));

  std::int32_t c = 1, p = 1;
  map.SetFlash(c, p, 1);
  Draw();
  EXPECT_EQ(Px(3, 2, 4, 4), Fill(kFlashColor));
  EXPECT_EQ(Px(3, 2, 1, 1), Fill(2)) << "the neighbour's fillet stays in its colour";
  EXPECT_EQ(Px(3, 2, 1, 6), Fill(2)) << "and the one below and left";
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Px(3, 2, 0, k), 0u) << "black digit, row " << k;

  // The other way round: the neighbour flashes, so the fillet in country 1 turns white.
  map.SetFlash(c, p, 0);
  std::int32_t two = 2;
  p = 1;
  map.SetFlash(two, p, 1);
  Draw();
  EXPECT_EQ(Px(3, 2, 1, 1), Fill(kFlashColor));
  EXPECT_EQ(Px(3, 2, 4, 4), Fill(5));
}

TEST_F(MapRenderTest, ContourLinesOnlyBetweenCountries) {
  Use({"12a"});
  game.state.Settings.Borders = 5;
  Draw();
  // Country 2 to the right of (1,1), the grid edge above and left: one line, on the right.
  for (int y = 0; y < 8; ++y) EXPECT_EQ(Px(1, 1, 7, y), 0u) << "row " << y;
  EXPECT_EQ(CountInCell(1, 1, 0u), 8);
  EXPECT_EQ(CountInCell(2, 1, 0u), 0) << "sea on the right, grid edge above: no line";
}

TEST_F(MapRenderTest, ContourFilletsShowTheirOutlineAndCornersOpen) {
  Use({"12",
       "22"});
  game.state.Settings.Borders = 5;
  Draw();
  // (1,1): the line on the right, then country 2's fillet in the bottom-right corner drawn
  // with the larger mask, so a black rim stays round its 2 x 2 colour.
  for (int y = 0; y < 6; ++y) EXPECT_EQ(Px(1, 1, 7, y), 0u) << y;
  for (int y = 6; y < 8; ++y) EXPECT_EQ(Px(1, 1, 7, y), Fill(2)) << y;
  for (int k = 5; k < 8; ++k) {
    EXPECT_EQ(Px(1, 1, 5, k), 0u) << k;
    EXPECT_EQ(Px(1, 1, k, 5), 0u) << k;
  }
  // (1,2): country 1 above, its own country right and up-right: the top line opens on the
  // right by min(3 + 0, 5 - 0) = 3 pixels in its own colour.
  for (int x = 0; x < 5; ++x) EXPECT_EQ(Px(1, 2, x, 0), 0u) << x;
  for (int x = 5; x < 8; ++x) EXPECT_EQ(Px(1, 2, x, 0), Fill(2)) << x;
}

// Troop counts: which digits show, at which columns relative to the digit cell's left edge.
struct DigitCase {
  int troops;
  std::vector<std::pair<int, int>> digits;  // (column offset, digit)
};

TEST_F(MapRenderTest, TroopCountsShowTheirDigitsInPlace) {
  const DigitCase cases[] = {
      {105, {{-5, 1}, {0, 0}, {5, 5}}},
      {10, {{-3, 1}, {2, 0}}},
      {7, {{0, 7}}},
      {0, {}},
      {999, {{-5, 9}, {0, 9}, {5, 9}}},
  };
  for (const DigitCase& tc : cases) {
    Use({"11111",
         "11111",
         "11111"});
    Map& map = *game.map;
    map.PlaceDigits(game.rng);
    ASSERT_EQ(map.DigitCoords(1, 1), 3);
    ASSERT_EQ(map.DigitCoords(1, 2), 2);
    map.Owner(1) = 0;
    game.state.Settings.UnoccupiedColor = 6;  // grey: white text
    map.CountryColor(1) = 6;
    map.TroopCount(1) = tc.troops;
    game.state.AppState = kAppPlaying;
    Draw();

    const int L = 2 * 8, top = 8;
    std::set<int> expectedColumns, litColumns;
    for (auto [offset, d] : tc.digits) {
      expectedColumns.insert(L + offset);
      for (int k = 0; k < 4; ++k)
        EXPECT_EQ(game.gfx.MapBuffer.Pixel(L + offset, top + k) == 0xFFFFFFu, DigitRowLit(d, k))
            << tc.troops << ": digit " << d << " row " << k;
    }
    for (int x = 0; x < game.gfx.MapBuffer.Width(); ++x)
      for (int y = 0; y < game.gfx.MapBuffer.Height(); ++y)
        if (game.gfx.MapBuffer.Pixel(x, y) == 0xFFFFFFu) litColumns.insert(x);
    EXPECT_EQ(litColumns, expectedColumns) << tc.troops;
  }
}

TEST_F(MapRenderTest, NoDigitsOutsideAGame) {
  Use({"111", "111"});
  game.map->PlaceDigits(game.rng);
  game.map->TroopCount(1) = 55;
  game.map->CountryColor(1) = 6;
  for (std::int16_t state : {kAppTitle, kAppRebuildTitle, kAppDialogOnTitle}) {
    game.state.AppState = state;
    Draw();
    EXPECT_EQ(CountInCell(2, 1, 0xFFFFFF), 0) << state;
  }
}

// Which pixels of a cell are black with the border marks of style s on all four sides.
TEST_F(MapRenderTest, BorderMarksPerStyleAndSide) {
  // Contours (5) draw lines and outlined fillets instead; their own tests cover them.
  for (int style : {1, 2, 3, 4, 6}) {
    Use({"111",
         "121",
         "111"});
    game.state.Settings.Borders = static_cast<std::int16_t>(style);
    Draw();
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        bool black = false;
        if (style <= 4)
          for (int q = 0; q < 4; ++q) black = black || MarkOpaque(style, q, x, y);
        EXPECT_EQ(Px(2, 2, x, y) == 0u, black) << "style " << style << " at " << x << "," << y;
      }
    }
    // The surrounding country marks only its sides that face country 2.
    const bool marks = style <= 4;
    EXPECT_EQ(Px(2, 1, 3, 7) == 0u, marks && MarkOpaque(style, 1, 3, 7)) << style;
    EXPECT_EQ(Px(1, 2, 7, 3) == 0u, marks && MarkOpaque(style, 2, 7, 3)) << style;
    EXPECT_EQ(CountInCell(1, 1, 0u), 0) << "corner cell touches country 2 only diagonally";
  }
}

struct PierCase {
  int mask;
  int dx, dy;
};

TEST_F(MapRenderTest, PiersShiftTowardTheWater) {
  const PierCase cases[] = {{1, 3, 0},  {2, -3, 0}, {4, 0, 3},  {8, 0, -3}, {5, 2, 2},
                            {6, -2, 2}, {9, 2, -2}, {10, -2, -2}, {3, 0, 0}, {12, 0, 0}};
  for (const PierCase& tc : cases) {
    for (int variant = 0; variant < 3; ++variant) {
      const char r = (tc.mask & 1) ? 'a' : '2', l = (tc.mask & 2) ? 'a' : '2';
      const char d = (tc.mask & 4) ? 'a' : '2', u = (tc.mask & 8) ? 'a' : '2';
      Use({std::string("2") + u + "2", std::string() + l + '1' + r, std::string("2") + d + "2"});
      Map& map = *game.map;
      ASSERT_TRUE(map.SetCountryType(1, 1));
      map.SetCellVariation(2, 2, (variant + 0.5f) / 3.0f);
      Draw();
      const int x = 8 + kPierPixel + tc.dx, y = 8 + kPierPixel + tc.dy;
      EXPECT_EQ(game.gfx.MapBuffer.Pixel(x, y), kPierBrown + static_cast<std::uint32_t>(variant))
          << "mask " << tc.mask << " variant " << variant;
    }
  }
  // Water all round or none: no pier.
  for (const auto& rows : {std::vector<std::string>{"aaa", "a1a", "aaa"},
                           std::vector<std::string>{"222", "212", "222"}}) {
    Use(rows);
    ASSERT_TRUE(game.map->SetCountryType(1, 1));
    Draw();
    for (int x = 0; x < 24; ++x)
      for (int y = 0; y < 24; ++y) {
        const std::uint32_t p = game.gfx.MapBuffer.Pixel(x, y);
        EXPECT_FALSE(p >= kPierBrown && p <= kPierBrown + 2) << x << "," << y;
      }
  }
}

TEST_F(MapRenderTest, HeadquartersPatternStaysInsideTheLandShape) {
  Use({"aaa",
       "11a",
       "111"});
  ASSERT_TRUE(game.map->SetCountryType(1, 2));
  Draw();
  // Cell (2,2): water above and right, so its top row and right column are sea.
  EXPECT_EQ(Px(2, 2, 0, 0), kSea);
  EXPECT_EQ(Px(2, 2, 7, 7), kSea);
  for (int i = 1; i < 7; ++i) EXPECT_EQ(Px(2, 2, i, i), kHqGrey) << i;
  EXPECT_EQ(Px(2, 2, 2, 1), Fill(1));
  // A full cell shows the whole diagonal.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Px(1, 3, i, i), kHqGrey) << i;
}

TEST_F(MapRenderTest, CellsBeyondTheColourTablesAreLeftUndrawn) {
  Use({"12"});
  game.map->ResizeRegionTables(1);
  game.map->CountryColor(1) = 1;
  Draw();
  EXPECT_EQ(CountInCell(1, 1, Fill(1)), 64);
  EXPECT_EQ(CountInCell(2, 1, kSea), 64);
}

TEST_F(MapRenderTest, RedrawScreenRecoloursUnownedCountriesDuringAGame) {
  Use({"12"});
  Map& map = *game.map;
  game.gfx.Ocean.Resize(16, 8);
  game.gfx.Ocean.Clear(kSea);
  map.Owner(1) = 0;
  map.Owner(2) = 3;
  map.CountryColor(1) = 9;
  map.CountryColor(2) = 4;
  game.state.Settings.UnoccupiedColor = 7;

  game.state.AppState = kAppWindowHolds;
  RedrawScreen(game);
  EXPECT_EQ(map.CountryColor(1), 9) << "only a running game is recoloured";

  game.state.AppState = kAppPlaying;
  RedrawScreen(game);
  EXPECT_EQ(map.CountryColor(1), 7);
  EXPECT_EQ(map.CountryColor(2), 4);
  EXPECT_EQ(Px(1, 1, 3, 3), Fill(7));
  EXPECT_EQ(Px(2, 1, 3, 3), Fill(4));
}

}  // namespace
}  // namespace tumbra::testing
