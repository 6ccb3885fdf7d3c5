// Keyboard play: where the arrow keys take the highlight on a map of nine square countries.
#include <gtest/gtest.h>

#include "app/keyboard_play.h"
#include "base/random.h"
#include "map_text.h"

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

}  // namespace
}  // namespace tumbra
