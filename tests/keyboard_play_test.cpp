// Keyboard play: where the arrow keys take the highlight on a map of nine square countries.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "app/game.h"
#include "app/keyboard_play.h"
#include "base/random.h"
#include "map_text.h"
#include "platform/scripted_platform.h"

namespace tumbra {
namespace {

// Nine countries of 5 x 5 cells, numbered row by row, so each troop figure sits in the middle
// cell of its square:
//   1 2 3
//   4 5 6
//   7 8 9
Map NineSquares() {
  std::vector<std::string> rows;
  for (const char* band : {"123", "456", "789"}) {
    std::string row;
    for (int i = 0; i < 3; ++i) row += std::string(5, band[i]);
    for (int k = 0; k < 5; ++k) rows.push_back(row);
  }
  Map m = maptext::MapFromText(rows);
  Random rng(3);
  m.PlaceDigits(rng);
  return m;
}

TEST(KeyboardPlayTest, TheArrowsGoToTheNeighbourThatWayPreferringOneStraightAhead) {
  const Map m = NineSquares();
  ASSERT_EQ(m.DigitCoords(5, 1), 8);
  ASSERT_EQ(m.DigitCoords(5, 2), 8);
  struct Case {
    int from;
    Heading heading;
    int to;
  };
  const Case cases[] = {
      // From the middle, straight each way.
      {5, Heading::Left, 4}, {5, Heading::Right, 6}, {5, Heading::Up, 2}, {5, Heading::Down, 8},
      // Straight ahead beats the diagonal one, which is as near ahead.
      {4, Heading::Up, 1}, {8, Heading::Right, 9}, {1, Heading::Right, 2},
      // With nothing straight ahead, the nearest in the quarter that opens that way.
      {2, Heading::Left, 1},
      // At the edge the highlight stays.
      {1, Heading::Left, 1}, {1, Heading::Up, 1}, {9, Heading::Down, 9}, {3, Heading::Right, 3},
      // From none, any key starts in the middle of the map.
      {0, Heading::Left, 5}, {0, Heading::Down, 5}, {42, Heading::Up, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextCountry(m, c.from, c.heading), c.to)
        << "from " << c.from << " heading " << static_cast<int>(c.heading);
}

TEST(KeyboardPlayTest, AMapWithoutCountriesHasNowhereToGo) {
  Map m = maptext::MapFromText({"aaa", "aaa"});
  EXPECT_EQ(NextCountry(m, 0, Heading::Right), 0);
}

// The highlight follows the country's own border, whatever its shape: here country 1 is an L
// whose troop figure sits in its foot, a piece of it lies apart across the water, and it touches
// the map's edge. Every line is a run of the border in map-picture pixels (8 to a cell).
TEST(KeyboardPlayTest, TheHighlightOutlinesTheWholeCountry) {
  ScriptedPlatform platform;
  Game g{platform, 1};
  *g.map = maptext::MapFromText({
      "11a22",  // y 1
      "1aa22",  // y 2
      "11122",  // y 3
      "aaa~1",  // y 4
  });
  g.state.AppState = kAppPlaying;
  g.window.highlight = 1;
  const HighlightOutline outline = HighlightOf(g);
  ASSERT_TRUE(outline.shown);
  auto key = [](const HighlightLine& l) { return std::tie(l.x1, l.y1, l.x2, l.y2); };
  std::vector<HighlightLine> lines = outline.lines;
  std::ranges::sort(lines, {}, key);
  std::vector<HighlightLine> expected = {
      // The L: its top and the step under its arm, the top of its foot, its bottom.
      {0, 0, 16, 0}, {8, 8, 16, 8}, {8, 16, 24, 16}, {0, 24, 24, 24},
      // Its left edge on the map's edge, the arm's end, the inner corner and the foot's end.
      {0, 0, 0, 24}, {16, 0, 16, 8}, {8, 8, 8, 16}, {24, 16, 24, 24},
      // The piece across the water, one cell in the map's corner.
      {32, 24, 40, 24}, {32, 32, 40, 32}, {32, 24, 32, 32}, {40, 24, 40, 32},
  };
  std::ranges::sort(expected, {}, key);
  EXPECT_EQ(lines, expected);

  // Nothing is outlined outside a game, nor without a country highlighted.
  g.window.highlight = 0;
  EXPECT_FALSE(HighlightOf(g).shown);
  g.window.highlight = 2;
  g.state.AppState = kAppTitle;
  EXPECT_FALSE(HighlightOf(g).shown);
}

}  // namespace
}  // namespace tumbra
