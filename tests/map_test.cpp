/*
 * Exercises Map on small worlds: grid access, per-country tables, neighbour lists, digit cells,
 * cell variation and the load that runs those steps together. Worlds come from rows of characters
 * through MapFromText or from the seeded VoronoiMap, and results are held against hand-worked
 * tables or a slower recomputation written in the test. Columns, rows, countries, waters and list
 * slots count from 1. Where a step draws random numbers, the test copies the generator beforehand
 * and replays the draws, so both the values and the number of draws are pinned.
 */
#include "map/map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "map_text.h"

namespace tumbra {
namespace {

using maptext::MapFromText;

// A deterministic world: seeded centres, each cell taking the value of its nearest centre.
// The first `waters` centres are water bodies, the rest countries 1..N.
Map VoronoiMap(std::uint64_t seed, int width, int height, int countries, int waters) {
  // The centre count, waters plus countries, must not exceed width times height. With more centres
  // than cells the retry loop below could never find a free cell and would not end.
  Random rng(seed);
  struct Centre {
    int x, y;
    std::int32_t value;
  };
  std::vector<Centre> centres;
  for (int i = 0; i < waters + countries; ++i) {
    int x = 0;
    int y = 0;
    // Distinct centres, so that every country keeps at least its own centre cell.
    do {
      // The added 1 moves the result to the grid's numbering from 1: at width 60 a draw of 0.5
      // gives column 31.
      x = Int(rng.Draw() * width) + 1;
      y = Int(rng.Draw() * height) + 1;
    } while (std::any_of(centres.begin(), centres.end(),
                         [&](const auto& c) { return c.x == x && c.y == y; }));
    // With 4 waters, i = 0 to 3 give the first water code plus 0 to 3, and i = 4 gives country 1.
    const std::int32_t value = i < waters ? Map::kFirstWaterCode + i : i - waters + 1;
    centres.push_back({x, y, value});
  }
  Map map;
  map.SetDimensions(width, height);
  // The lake code passed here is one past the last water code placed, so a map without water gets
  // the first water code itself.
  map.RedimensionStuff(countries, Map::kFirstWaterCode + waters);
  for (int x = 1; x <= width; ++x) {
    for (int y = 1; y <= height; ++y) {
      int best = 0;
      // Larger than any squared distance on the grid; even 114 x 80 cells give at most 113 * 113 +
      // 79 * 79 = 19010.
      int bestDist = 1 << 30;
      for (int i = 0; i < static_cast<int>(centres.size()); ++i) {
        const int d =
            (centres[i].x - x) * (centres[i].x - x) + (centres[i].y - y) * (centres[i].y - y);
        // The strict comparison leaves a tie with the earlier centre. Waters come first in the
        // list, so a cell equally far from a water and a country becomes water.
        if (d < bestDist) {
          bestDist = d;
          best = i;
        }
      }
      map.SetCell(x, y, centres[best].value);
    }
  }
  return map;
}

// Returns all the slots, unused ones included as 0, so a comparison also catches stray values
// behind the real entries.
std::vector<std::int32_t> NeighborList(const Map& map, int country) {
  std::vector<std::int32_t> list;
  for (int slot = 1; slot <= Map::MaxNeighbors; ++slot)
    list.push_back(map.Neighbors(country, slot));
  return list;
}

// Fills a short list with zeros to the length NeighborList returns. The resize would also cut a
// longer list, so callers must pass no more than MaxNeighbors values.
std::vector<std::int32_t> Padded(std::vector<std::int32_t> filled) {
  filled.resize(Map::MaxNeighbors, 0);
  return filled;
}

// The next raw value of a generator, to compare how far two copies have drawn.
std::uint64_t Peek(Random rng) { return rng.Next(); }

// ---- Grid and dimensions ----------------------------------------------------------------

TEST(MapGrid, OutOfRangeCoordinatesMoveToTheNearestEdgeAndAreWrittenBack) {
  Map map;
  map.SetDimensions(5, 4);
  for (int x = 1; x <= 5; ++x) {
    // The value names its own cell, for example 503 for column 5, row 3, so a read from the wrong
    // place shows where it landed.
    for (int y = 1; y <= 4; ++y) map.SetCell(x, y, x * 100 + y);
  }
  struct Case {
    std::int32_t x, y, wantX, wantY;
  };
  const Case cases[] = {
      {0, 0, 1, 1}, {500, 3, 5, 3}, {-7, 2, 1, 2}, {3, 99, 3, 4}, {5, 4, 5, 4}, {2, -1, 2, 1},
  };
  for (const Case& c : cases) {
    // Grid and SetGrid take the coordinates by reference and overwrite them with the clamped ones,
    // so they need variables of their own rather than the constant case.
    std::int32_t x = c.x;
    std::int32_t y = c.y;
    EXPECT_EQ(map.Grid(x, y), c.wantX * 100 + c.wantY) << c.x << "," << c.y;
    EXPECT_EQ(x, c.wantX);
    EXPECT_EQ(y, c.wantY);

    // The read above has already clamped x and y. Without this reset the write would be tried with
    // coordinates inside the grid and prove nothing.
    x = c.x;
    y = c.y;
    map.SetGrid(x, y, -1);
    EXPECT_EQ(map.Cell(c.wantX, c.wantY), -1) << c.x << "," << c.y;
    EXPECT_EQ(x, c.wantX);
    EXPECT_EQ(y, c.wantY);
    // Puts the cell's own value back, so that each case starts from the same grid.
    map.SetCell(c.wantX, c.wantY, c.wantX * 100 + c.wantY);
  }
}

TEST(MapGrid, DimensionsNeverReachOutsideTheStorage) {
  struct Case {
    int x, y, wantX, wantY;
  };
  // Sizes up to 114 x 80 are kept. Beyond that each axis is limited separately: 500 x 0 becomes
  // 114 x 1, and -3 x 81 becomes 1 x 80.
  const Case cases[] = {
      {66, 45, 66, 45},
      {114, 80, 114, 80},
      {500, 0, 114, 1},
      {-3, 81, 1, 80},
  };
  for (const Case& c : cases) {
    Map map;
    map.SetDimensions(c.x, c.y);
    EXPECT_EQ(map.Xsize(), c.wantX);
    EXPECT_EQ(map.Ysize(), c.wantY);
    // The far corner must be a real cell (ASan watches the access).
    std::int32_t x = 30000;
    std::int32_t y = 30000;
    // 30000 lies past both edges at any allowed size, so SetGrid must clamp it to the last column
    // and row, where Cell then finds the 7.
    map.SetGrid(x, y, 7);
    EXPECT_EQ(map.Cell(c.wantX, c.wantY), 7);
  }
}

TEST(MapGrid, ANewMapIsEmpty) {
  Map map;
  EXPECT_EQ(map.NumberOfCountries(), 0);
  EXPECT_EQ(map.LakeCode, Map::kFirstWaterCode);
  // Sized to the full grid first, so that the loop can read each cell of the storage.
  map.SetDimensions(Map::kGridWidth, Map::kGridHeight);
  for (int x = 1; x <= Map::kGridWidth; ++x) {
    for (int y = 1; y <= Map::kGridHeight; ++y) {
      ASSERT_EQ(map.Cell(x, y), 0);
      ASSERT_EQ(map.CellVariation(x, y), 0.0f);
    }
  }
}

// ---- Per-country tables -------------------------------------------------------------------

TEST(MapFlash, IndexesAreClampedAndWrittenBack) {
  Map map;
  ASSERT_TRUE(map.RedimensionStuff(3, 1001));
  for (std::int32_t c = 1; c <= 3; ++c) {
    for (std::int32_t p = 1; p <= 4; ++p) {
      // Flash and SetFlash write clamped indexes back through their arguments; passing copies
      // keeps the loop counters out of their reach.
      std::int32_t cc = c;
      std::int32_t pp = p;
      map.SetFlash(cc, pp, static_cast<std::int16_t>(c * 10 + p));
    }
  }
  struct Case {
    std::int32_t country, param, wantCountry, wantParam;
  };
  // The stored value is country * 10 + param, so country 7, param 0 clamps to 3 and 1 and must
  // read 31.
  const Case cases[] = {
      {0, 9, 1, 4}, {7, 0, 3, 1}, {2, 3, 2, 3}, {-5, -5, 1, 1}, {3, 4, 3, 4},
  };
  for (const Case& c : cases) {
    std::int32_t country = c.country;
    std::int32_t param = c.param;
    EXPECT_EQ(map.Flash(country, param), c.wantCountry * 10 + c.wantParam);
    EXPECT_EQ(country, c.wantCountry);
    EXPECT_EQ(param, c.wantParam);
  }
  // Country 0, param 9 clamps to 1 and 4, so this write replaces the 14 stored above. Reading back
  // with indexes already in range shows that it reached that entry.
  std::int32_t country = 0;
  std::int32_t param = 9;
  map.SetFlash(country, param, 99);
  std::int32_t one = 1;
  std::int32_t four = 4;
  EXPECT_EQ(map.Flash(one, four), 99);
}

TEST(MapFlash, AMapWithoutCountriesHasNoFlashState) {
  Map map;
  std::int32_t country = 5;
  std::int32_t param = 2;
  // With no countries there is no entry to write, so the 12 is dropped and the read gives 0. The
  // country index still comes back as 1, although no country 1 exists.
  map.SetFlash(country, param, 12);
  EXPECT_EQ(map.Flash(country, param), 0);
  EXPECT_EQ(country, 1);
  EXPECT_EQ(param, 2);
}

TEST(MapTables, CountryTypeRefusesValuesThatDoNotFitSixteenBits) {
  struct Case {
    std::int32_t value;
    bool fits;
  };
  const Case cases[] = {{3, true},      {32767, true},   {32768, false},
                        {-32768, true}, {-32769, false}, {70000, false}};
  for (const Case& c : cases) {
    Map map;
    ASSERT_TRUE(map.RedimensionStuff(2, 1001));
    // A known earlier value shows that a refused call changes nothing. Cut to sixteen bits, 70000
    // would be stored as 4464 and 32768 as -32768.
    ASSERT_TRUE(map.SetCountryType(2, 2));
    EXPECT_EQ(map.SetCountryType(2, c.value), c.fits) << c.value;
    EXPECT_EQ(map.CountryType(2), c.fits ? c.value : 2) << c.value;
  }
}

TEST(MapTables, RedimensionRefusesImpossibleCountsAndKeepsTheTables) {
  struct Case {
    std::int32_t countries, lakeCode;
  };
  // Each row breaks one limit: the country count must lie in 0 to 998, and the lake code must be
  // at least 1001 and at most kMaxLakeCode. 70000 would pass as 4464 if it were cut to sixteen
  // bits before the check.
  const Case refused[] = {
      {-1, 1001},
      {999, 1001},
      {70000, 1001},
      {5, 1000},
      {5, 0},
      {5, -1001},
      {5, Map::kMaxLakeCode + 1},
  };
  for (const Case& c : refused) {
    Map map;
    ASSERT_TRUE(map.RedimensionStuff(3, 1002));
    // Country 3 and water 2 are the last entries of their tables, as lake code 1002 gives two
    // waters. A refused call that had already resized or cleared anything would lose them.
    map.Owner(3) = 2;
    map.WaterName(2) = "Kept Sea";
    EXPECT_FALSE(map.RedimensionStuff(c.countries, c.lakeCode)) << c.countries << " " << c.lakeCode;
    EXPECT_EQ(map.NumberOfCountries(), 3);
    EXPECT_EQ(map.LakeCode, 1002);
    EXPECT_EQ(map.Owner(3), 2);
    EXPECT_EQ(map.WaterName(2), "Kept Sea");
  }
  Map map;
  EXPECT_TRUE(map.RedimensionStuff(0, 1001));
  EXPECT_TRUE(map.RedimensionStuff(998, Map::kMaxLakeCode));
  EXPECT_EQ(map.NumberOfCountries(), 998);
  map.TroopCount(998) = 999;
  // The water table has lake code minus 1000 entries, so this writes the last one at the largest
  // size, just as the line above does for country 998.
  map.WaterName(Map::kMaxLakeCode - 1000) = "Last";
}

TEST(MapTables, RedimensionClearsEveryTable) {
  Map map = MapFromText({"12~"});
  Random rng(3);
  // Fills the neighbour lists and digit cells, which the test does not set by hand, so that the
  // clearing below has something to clear there too.
  map.FinishUpLoad(rng, "stamp");
  map.Owner(1) = 4;
  map.CountryColor(1) = 7;
  map.TroopCount(1) = 55;
  ASSERT_TRUE(map.SetCountryType(1, 3));
  map.CountryName(1) = "Old";
  map.WaterName(1) = "Old Sea";
  std::int32_t c = 1;
  std::int32_t p = 2;
  map.SetFlash(c, p, 9);

  // Growing from 2 to 4 countries covers both kinds of entry: 1 and 2 held old data, 3 and 4 are
  // new, and all must read as empty.
  ASSERT_TRUE(map.RedimensionStuff(4, 1003));
  EXPECT_EQ(map.NumberOfWaters(), 3);
  for (int country = 1; country <= 4; ++country) {
    EXPECT_EQ(map.Owner(country), 0);
    EXPECT_EQ(map.CountryColor(country), 0);
    EXPECT_EQ(map.TroopCount(country), 0);
    EXPECT_EQ(map.CountryType(country), 0);
    EXPECT_EQ(map.CountryName(country), "");
    EXPECT_EQ(NeighborList(map, country), Padded({}));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(map.DigitCoords(country, k), 0);
    for (std::int32_t param = 1; param <= 4; ++param) {
      std::int32_t cc = country;
      std::int32_t pp = param;
      EXPECT_EQ(map.Flash(cc, pp), 0);
    }
  }
  for (int water = 1; water <= 3; ++water) EXPECT_EQ(map.WaterName(water), "");
}

TEST(MapTablesDeathTest, IndexOutsideTheTablesIsCaughtInDebugBuilds) {
#ifdef NDEBUG
  GTEST_SKIP() << "bounds are asserted only in debug builds";
#else
  Map map;
  ASSERT_TRUE(map.RedimensionStuff(3, 1002));
  // The const view reaches the const accessors, while map itself reaches the ones that return a
  // writable reference; both kinds must check their index.
  const Map& view = map;
  // Each index is one step outside its range: country 0 and digit slot 0 below the first, country
  // 4 of 3, neighbour slot 21 of 20 and water 3 of 2 above the last. The empty pattern accepts any
  // message.
  EXPECT_DEATH(static_cast<void>(view.Owner(0)), "");
  EXPECT_DEATH(static_cast<void>(map.TroopCount(4)), "");
  EXPECT_DEATH(static_cast<void>(view.Neighbors(1, 21)), "");
  EXPECT_DEATH(static_cast<void>(view.DigitCoords(1, 0)), "");
  EXPECT_DEATH(static_cast<void>(map.WaterName(3)), "");
#endif
}

// ---- Neighbour lists ----------------------------------------------------------------------

TEST(MapNeighbors, ListsHoldSideNeighboursSortedCountriesFirst) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int country;
    std::vector<std::int32_t> want;
  };
  // Expected lists are in ascending order. Water codes start at 1001, above any country number, so
  // sorting by value alone puts countries first: in "met out of order" country 1 touches both
  // waters, 5 and 3, and must list 3, 5, 1001, 1002.
  const std::vector<Case> cases = {
      {"one lake and one country", {"aaaa", "a112", "a112"}, 1, {2, 1001}},
      {"met out of order", {"bb5b", "a113", "a11a"}, 1, {3, 5, 1001, 1002}},
      {"island in two waters", {"aab", "a4b", "aab"}, 4, {1001, 1002}},
      {"corner touch, first", {"1a", "a2"}, 1, {1001}},
      {"corner touch, second", {"1a", "a2"}, 2, {1001}},
      {"no water", {"1122", "1133"}, 1, {2, 3}},
      {"no water, inland", {"1122", "1133"}, 3, {1, 2}},
      {"unfinished sea is no neighbour", {"1.2"}, 1, {}},
      {"alone on the map", {"111", "111"}, 1, {}},
  };
  for (const Case& c : cases) {
    Map map = MapFromText(c.rows);
    ASSERT_TRUE(map.BuildNeighbors()) << c.what;
    EXPECT_EQ(NeighborList(map, c.country), Padded(c.want)) << c.what;
  }
}

TEST(MapNeighbors, AMapWithoutWaterHasLakeCode1001AndOnlyCountries) {
  Map map = MapFromText({"1122", "1133", "4433"});
  EXPECT_EQ(map.LakeCode, 1001);
  ASSERT_TRUE(map.BuildNeighbors());
  for (int c = 1; c <= map.NumberOfCountries(); ++c) {
    // Unused slots hold 0 and pass this check as well; a water code such as 1001 would fail it.
    for (std::int32_t v : NeighborList(map, c)) EXPECT_LE(v, map.NumberOfCountries());
  }
  // Country 4 fills the two lower left cells, with country 1 above both and country 3 to the
  // right.
  EXPECT_EQ(NeighborList(map, 4), Padded({1, 3}));
}

TEST(MapNeighbors, TwentyNeighboursFitAndTwentyOneOverflow) {
  struct Case {
    std::string below;  // the cells under a strip of country 1, one neighbour each
    bool fits;
  };
  // 2 to 9 are eight countries and A to L stand for 10 to 21, which makes twenty neighbours. M
  // adds a twenty-first; in the third row K ends at nineteen countries and the two waters bring
  // the total to twenty-one.
  const Case cases[] = {
      {"23456789ABCDEFGHIJKL", true},
      {"23456789ABCDEFGHIJKLM", false},
      {"23456789ABCDEFGHIJKab", false},  // water codes count as well
      {"23456789ABCDEFGHIJKLL", true},   // the same neighbour twice takes one slot
  };
  for (const Case& c : cases) {
    Map map = MapFromText({std::string(c.below.size(), '1'), c.below});
    EXPECT_EQ(map.BuildNeighbors(), c.fits) << c.below;
    if (c.fits) {
      std::vector<std::int32_t> want;
      for (int v = 2; v <= 21; ++v) want.push_back(v);
      EXPECT_EQ(NeighborList(map, 1), want);
    }
  }
}

TEST(MapNeighbors, MatchesAPlainSetOfTouchingValuesOnNoisyGrids) {
  // A country can touch at most the eight other values, far below the limit of twenty, so
  // BuildNeighbors must succeed on each of these grids.
  const std::int32_t values[] = {1, 2, 3, 4, 5, 6, 1001, 1002, 1003};
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Random rng(seed);
    Map map;
    map.SetDimensions(24, 16);
    ASSERT_TRUE(map.RedimensionStuff(6, 1004));
    for (int x = 1; x <= 24; ++x) {
      for (int y = 1; y <= 16; ++y) map.SetCell(x, y, values[Int(rng.Draw() * 9)]);
    }
    ASSERT_TRUE(map.BuildNeighbors());
    for (int c = 1; c <= 6; ++c) {
      // The set drops duplicates and sorts in ascending order, the two properties the real list
      // must have. Walking the grid anew for each country is slow but shares no code with
      // BuildNeighbors.
      std::set<std::int32_t> touching;
      for (int x = 1; x <= 24; ++x) {
        for (int y = 1; y <= 16; ++y) {
          if (map.Cell(x, y) != c) continue;
          const int dx[] = {0, 0, -1, 1};
          const int dy[] = {-1, 1, 0, 0};
          for (int d = 0; d < 4; ++d) {
            if (map.InGrid(x + dx[d], y + dy[d]) && map.Cell(x + dx[d], y + dy[d]) != c) {
              touching.insert(map.Cell(x + dx[d], y + dy[d]));
            }
          }
        }
      }
      EXPECT_EQ(NeighborList(map, c), Padded({touching.begin(), touching.end()}))
          << "seed " << seed << " country " << c;
    }
  }
}

// ---- Digit cells --------------------------------------------------------------------------

TEST(MapDigits, TheBestScoredCellHoldsTheDigits) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int wantX, wantY, wantScore;
  };
  // The score rises with the country's own cells nearby, more for those beside than for those
  // above or below: a row of five gives 21, a column of five 9. Four corner cells lift the plus
  // from 25 to 37, 3 each, so the case among water, which lacks one corner, gets 37 - 3 = 34.
  const std::vector<Case> cases = {
      {"single cell", {"1"}, 1, 1, 1},
      {"row of five", {"11111"}, 3, 1, 21},
      {"column of five", {"1", "1", "1", "1", "1"}, 1, 3, 9},
      {"three by three", {"111", "111", "111"}, 2, 2, 37},
      {"plus", {".1.", "111", ".1."}, 2, 2, 25},
      {"among water and a neighbour", {"aaaaaa", "a1112a", "a1112a", "a1122a", "aaaaaa"}, 3, 3, 34},
      {"middle row of a tapering shape",
       {"~~~~~~~", "~11111~", "~~111~~", "~~~1~~~", "~~~~~~~"},
       4,
       3,
       33},
  };
  for (const Case& c : cases) {
    Map map = MapFromText(c.rows);
    Random rng(11);
    map.PlaceDigits(rng);
    EXPECT_EQ(map.DigitCoords(1, 1), c.wantX) << c.what;
    EXPECT_EQ(map.DigitCoords(1, 2), c.wantY) << c.what;
    EXPECT_EQ(map.DigitCoords(1, 3), c.wantScore) << c.what;
  }
}

TEST(MapDigits, DrawsOnlyOnTiesAndMovesOnOneDrawInTwenty) {
  // Without a tie the generator is left alone.
  {
    Map map = MapFromText({"11111", "~~2~~"});
    Random rng(5);
    // Copying the generator does not advance it, so the copy marks the state before PlaceDigits,
    // and equal next values mean that nothing was drawn.
    const Random before = rng;
    map.PlaceDigits(rng);
    EXPECT_EQ(Peek(rng), Peek(before));
  }
  // A 2 x 2 block: all four cells score 16. The first in column order holds the digits, and
  // each later one takes over only when its one draw is below 0.05.
  const int order[3][2] = {{1, 2}, {2, 1}, {2, 2}};
  int moved = 0;
  int movedToSecondInColumn = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Map map = MapFromText({"11", "11"});
    Random rng(seed);
    Random predict = rng;
    int wantX = 1;
    int wantY = 1;
    // Later winners replace earlier ones. Draws of 0.01, 0.5 and 0.02 move the digits to (1, 2),
    // leave them there, then move them to (2, 2).
    for (const auto& cell : order) {
      if (predict.Draw() < 0.05) {
        wantX = cell[0];
        wantY = cell[1];
      }
    }
    map.PlaceDigits(rng);
    EXPECT_EQ(map.DigitCoords(1, 1), wantX) << "seed " << seed;
    EXPECT_EQ(map.DigitCoords(1, 2), wantY) << "seed " << seed;
    EXPECT_EQ(map.DigitCoords(1, 3), 16);
    // The prediction took exactly three draws, one per later cell, so this fails if PlaceDigits
    // draws more or fewer, even when the chosen cell agrees.
    EXPECT_EQ(Peek(rng), Peek(predict)) << "seed " << seed;
    moved += wantX != 1 || wantY != 1;
    movedToSecondInColumn += wantX == 1 && wantY == 2;
  }
  // The seeds must reach the cases that tell the scan order and the threshold apart.
  EXPECT_GT(movedToSecondInColumn, 0);
  EXPECT_GT(moved, 0);
  // The digits leave the first cell with probability 1 - 0.95 * 0.95 * 0.95, about 0.14, so some
  // 43 of 300 seeds are expected. Half of them moving would mean a far larger threshold.
  EXPECT_LT(moved, 150);
}

// ---- Cell variation -----------------------------------------------------------------------

TEST(MapVariation, FirstCoastalCellInColumnOrderIsTheAnchor) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int anchorX, anchorY;  // 0, 0: no anchor
  };
  // The anchor is the cell whose variation is exactly 0. In "columns before rows" both (2, 1) and
  // (1, 2) touch the water; scanning down column 1 first reaches (1, 2), whereas a scan by rows
  // would pick (2, 1).
  const std::vector<Case> cases = {
      {"the grid edge is no coast", {"111"}, 0, 0},
      {"water on the right", {"11~"}, 2, 1},
      {"columns before rows", {"11", "1~"}, 1, 2},
      {"unfinished sea counts", {"1.", "11"}, 1, 1},
      {"999 counts", {"1!", "11"}, 1, 1},
      {"a growing cell does not", {"1-", "11"}, 0, 0},
      {"a neighbour country does not", {"12", "11"}, 0, 0},
      {"water only across a corner", {"~2", "21"}, 0, 0},
  };
  for (const Case& c : cases) {
    Map map = MapFromText(c.rows);
    Random rng(2);
    map.BuildVariation(rng);
    int zeros = 0;
    for (int x = 1; x <= map.Xsize(); ++x) {
      for (int y = 1; y <= map.Ysize(); ++y) {
        if (map.Cell(x, y) != 1) continue;
        const float v = map.CellVariation(x, y);
        EXPECT_GE(v, 0.0f) << c.what;
        EXPECT_LT(v, 1.0f) << c.what;
        // Telling the anchor by its value relies on no ordinary cell drawing exactly 0, which
        // holds for the fixed seed used here.
        if (v == 0.0f) {
          ++zeros;
          EXPECT_EQ(x, c.anchorX) << c.what;
          EXPECT_EQ(y, c.anchorY) << c.what;
        }
      }
    }
    EXPECT_EQ(zeros, c.anchorX == 0 ? 0 : 1) << c.what;
  }
}

TEST(MapVariation, OneAnchorPerCoastalCountryAndWaterUntouched) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    Map map = VoronoiMap(seed, 60, 40, 40, 4);
    for (int x = 1; x <= 60; ++x) {
      for (int y = 1; y <= 40; ++y) {
        // 2.5 lies outside the range of a draw, so any write to a water cell would show.
        if (map.Cell(x, y) > Map::kLastLandValue) map.SetCellVariation(x, y, 2.5f);
      }
    }
    Random rng(seed);
    map.BuildVariation(rng);

    // One element more than the 40 countries, so that a country number can serve as the index.
    std::vector<bool> coastal(41, false);
    std::vector<int> zeros(41, 0);
    for (int x = 1; x <= 60; ++x) {
      for (int y = 1; y <= 40; ++y) {
        const std::int32_t c = map.Cell(x, y);
        const float v = map.CellVariation(x, y);
        if (c > Map::kLastLandValue) {
          EXPECT_EQ(v, 2.5f);
          continue;
        }
        EXPECT_TRUE(v >= 0.0f && v < 1.0f) << v;
        if (v == 0.0f) ++zeros[c];
        // Coast means a water value on one of the four sides. The InGrid tests come first because
        // the grid edge is no coast and must not be read past. VoronoiMap gives each cell a
        // country or a water, so unfinished sea needs no case here.
        if ((map.InGrid(x, y - 1) && map.Cell(x, y - 1) > 998) ||
            (map.InGrid(x, y + 1) && map.Cell(x, y + 1) > 998) ||
            (map.InGrid(x - 1, y) && map.Cell(x - 1, y) > 998) ||
            (map.InGrid(x + 1, y) && map.Cell(x + 1, y) > 998)) {
          coastal[c] = true;
        }
      }
    }
    int coastalCount = 0;
    for (int c = 1; c <= 40; ++c) {
      EXPECT_EQ(zeros[c], coastal[c] ? 1 : 0) << "seed " << seed << " country " << c;
      coastalCount += coastal[c];
    }
    EXPECT_GT(coastalCount, 0);
    EXPECT_LT(coastalCount, 40);  // some countries lie inland, or the check proves little
  }
}

TEST(MapVariation, EveryOtherLandCellTakesTheNextDrawInColumnOrder) {
  Map map = VoronoiMap(9, 30, 20, 12, 2);
  Random rng(77);
  // The replay must be copied before BuildVariation advances the generator, or it would start at a
  // later draw.
  Random replay = rng;
  map.BuildVariation(rng);
  std::vector<bool> anchored(13, false);
  for (int x = 1; x <= 30; ++x) {
    for (int y = 1; y <= 20; ++y) {
      const std::int32_t c = map.Cell(x, y);
      if (c > Map::kLastLandValue) continue;
      // The first zero of a country is taken as its anchor, which uses no draw, so the replay
      // stays where it is. A later zero in the same country is compared as an ordinary draw.
      if (map.CellVariation(x, y) == 0.0f && !anchored[c]) {
        anchored[c] = true;
        continue;
      }
      // The draw is narrowed to float as the stored value is; comparing it unrounded would fail on
      // most values.
      ASSERT_EQ(map.CellVariation(x, y), static_cast<float>(replay.Draw())) << x << "," << y;
    }
  }
  // Equal next values show that anchors and water cells used up no draws.
  EXPECT_EQ(Peek(rng), Peek(replay));
}

// ---- Loading ------------------------------------------------------------------------------

TEST(MapLoad, FinishUpLoadIsReproducibleAndSetsTheStamp) {
  const Map blank = VoronoiMap(4, 114, 80, 300, 12);
  Map first = blank;
  Map second = blank;
  int steps = 0;
  // Set after both copies were taken, so second loads without a callback. The equal results below
  // therefore also show that neither progress reports nor the stamp text affect the generated
  // data.
  first.SetProgress([&steps] { ++steps; });
  Random rngA(42);
  Random rngB(42);
  first.FinishUpLoad(rngA, "12/05/2024 10:11:12");
  second.FinishUpLoad(rngB, "other");
  EXPECT_EQ(first.MapStamp, "12/05/2024 10:11:12");
  EXPECT_EQ(steps, 2 * 114);  // one per column in the neighbour and the digit steps
  for (int x = 1; x <= 114; ++x) {
    for (int y = 1; y <= 80; ++y) ASSERT_EQ(first.CellVariation(x, y), second.CellVariation(x, y));
  }
  for (int c = 1; c <= 300; ++c) {
    ASSERT_EQ(NeighborList(first, c), NeighborList(second, c));
    for (int k = 1; k <= 3; ++k) ASSERT_EQ(first.DigitCoords(c, k), second.DigitCoords(c, k));
    EXPECT_GT(first.DigitCoords(c, 3), 0) << "country " << c << " has no digit cell";
  }

  // Digits draw before the variation does: a different order would change the cells.
  Map third = blank;
  Random rngC(42);
  // BuildNeighbors takes no generator, so leaving out PlaceDigits hands its draws to the
  // variation. The cells must then differ from the first map, whose digit ties used up some draws
  // beforehand.
  third.BuildNeighbors();
  third.BuildVariation(rngC);
  bool differs = false;
  for (int x = 1; x <= 114 && !differs; ++x) {
    for (int y = 1; y <= 80 && !differs; ++y)
      differs = third.CellVariation(x, y) != first.CellVariation(x, y);
  }
  EXPECT_TRUE(differs);
}

TEST(MapLoad, AnOverfullCountryDoesNotStopTheLoad) {
  // Country 1 has twenty-one neighbours here, one more than fits, the same layout for which
  // BuildNeighbors returns false above.
  Map map = MapFromText({"111111111111111111111", "23456789ABCDEFGHIJKLM"});
  Random rng(1);
  map.FinishUpLoad(rng, "stamp");
  EXPECT_EQ(map.MapStamp, "stamp");
  // The digit steps still ran over the whole grid.
  EXPECT_EQ(map.DigitCoords(1, 3), 21);
  // M is country 22 and has a single cell, (21, 2), so its position is certain. Country 1 ties
  // along its strip, which is why its score is checked and not its column.
  EXPECT_EQ(map.DigitCoords(22, 1), 21);
  EXPECT_EQ(map.DigitCoords(22, 2), 2);
}

TEST(MapLoad, CellValuesWithoutATableEntryDoNotCrash) {
  // A damaged file: land values above N, a water code above LakeCode, leftovers of generation.
  Map map = MapFromText({"1122~", "1.-!~", "11222"});
  ASSERT_EQ(map.NumberOfCountries(), 2);
  // After these four writes the rows read 1 1 7 998 ~, then 1 . - ! ~, then -5 1 2 2 5000.
  map.SetCell(3, 1, 7);
  map.SetCell(4, 1, 998);
  map.SetCell(5, 3, 5000);
  map.SetCell(1, 3, -5);
  Random rng(8);
  map.FinishUpLoad(rng, "damaged");
  EXPECT_EQ(map.MapStamp, "damaged");
  // Stray values are recorded as neighbours like any other (0 never is), but the cells of 7
  // and 998 own no list, since there is no table entry for them.
  EXPECT_EQ(NeighborList(map, 1), Padded({-5, 2, 7}));
  // Country 2 keeps the two cells (3, 3) and (4, 3). Above them lie the growing cell, -37, and
  // 999; to the left is country 1 and to the right 5000. Negative values sort to the front.
  EXPECT_EQ(NeighborList(map, 2), Padded({-37, 1, 999, 5000}));
  EXPECT_GT(map.DigitCoords(1, 3), 0);
  EXPECT_GT(map.DigitCoords(2, 3), 0);
  // The stray land cells are still drawn as land; 998 sits on the coast and is its own anchor.
  EXPECT_GT(map.CellVariation(3, 1), 0.0f);
  // Cell (3, 1) has 998 on its right and a growing cell below, neither of which is coast, so it
  // takes a draw. The 998 beside it touches water and gets the 0 of an anchor.
  EXPECT_LT(map.CellVariation(3, 1), 1.0f);
  EXPECT_EQ(map.CellVariation(4, 1), 0.0f);
}

}  // namespace
}  // namespace tumbra
