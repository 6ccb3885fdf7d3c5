/*
 * Makes whole maps from seeds and settings and checks rules that hold for any result, since the
 * exact shapes are random: each cell belongs to a country or a water body, countries are one
 * piece, and names and neighbour lists are filled. MadeMap carries settings through the same
 * collecting steps the game uses and then creates the map; the tests read it cell by cell and use
 * a flood fill to prove connectedness. Small hand-drawn maps test the water step alone, where
 * exact codes can be expected, and a last test covers the progress line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "app/game.h"
#include "app/layout.h"
#include "app/map_making.h"
#include "app/settings_collect.h"
#include "app/status_lines.h"
#include "map/create_map.h"
#include "map/water_bodies.h"
#include "map_text.h"
#include "platform/scripted_platform.h"

namespace tumbra {
namespace {

// Settings for one map. The tests fill it by position, so the field order matters to their tables;
// an empty {} gives the defaults below.
struct Terraform {
  int resolution = 2;
  int countrySize = 90;
  int proportions = 40;
  int shapes = 60;
  int minLake = 10;
  int landPct = 70;
  int islands = 2;
  int players = 6;
};

// A game with the given options whose map has just been made from `seed`.
class MadeMap {
 public:
  // Settings and player slots are filled in before the collecting calls, which turn them into the
  // arguments for map making. With `plain` set, CreateMap is called directly so that the
  // plainSteps hook can be passed; otherwise the game's own MakeNewMap does the work.
  MadeMap(const Terraform& t, std::uint64_t seed, bool plain = false) : game(platform, seed) {
    SetupNames(game.names);
    GameSettings& s = game.state.Settings;
    s.Resolution = static_cast<std::int16_t>(t.resolution);
    s.CountrySize = static_cast<std::int16_t>(t.countrySize);
    s.CountryProportions = static_cast<std::int16_t>(t.proportions);
    s.CountryShapes = static_cast<std::int16_t>(t.shapes);
    s.MinLakeSize = static_cast<std::int16_t>(t.minLake);
    s.LandPct = static_cast<std::int16_t>(t.landPct);
    s.Islands = static_cast<std::int16_t>(t.islands);
    for (int slot = 1; slot <= kNumSlots; ++slot)
      game.state.Players[slot].PlayerKind = slot <= t.players ? kKindComputer : kKindInactive;
    LayOutWindow(game);
    CollectMenuSettings(game, true);
    args = CollectMapSettings(game);
    if (plain) {
      MapMakingHooks hooks;
      hooks.plainSteps = true;
      CreateMap(*game.map, args, s.CountrySize, s.Islands, game.rng, game.names, hooks);
    } else {
      MakeNewMap(game, args);
    }
  }
  const Map& map() const { return *game.map; }

  // Declared before game, because members are built in this order and game's constructor is given
  // the platform.
  ScriptedPlatform platform;
  Game game;
  MapArguments args;
};

// Cells reachable from (x, y) through sides (or also corners) among cells that `same` accepts.
template <typename Pred>
int Component(const Map& m, int x, int y, bool corners, Pred same) {
  // Cells are numbered from 1, the vector from 0, hence the - 1 on both coordinates wherever it is
  // indexed.
  std::vector<char> seen(static_cast<std::size_t>(Map::kGridWidth * Map::kGridHeight), 0);
  std::vector<std::pair<int, int>> todo{{x, y}};
  // The starting cell is counted without asking `same`, so callers must pass one that belongs to
  // the set.
  seen[(y - 1) * Map::kGridWidth + x - 1] = 1;
  int count = 0;
  while (!todo.empty()) {
    auto [cx, cy] = todo.back();
    todo.pop_back();
    ++count;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        // The equality holds for the centre (both zero) and for diagonals (both nonzero). The
        // centre is always skipped because dx is 0; a diagonal such as (1, 1) passes only with
        // corners on; a side such as (1, 0) makes the equality false and always passes.
        if ((dx == 0) == (dy == 0) && !(corners && dx != 0)) continue;
        const int nx = cx + dx, ny = cy + dy;
        // The bounds test has to come first, as both Cell and the index into seen need a position
        // inside the grid.
        if (!m.InGrid(nx, ny) || !same(m.Cell(nx, ny))) continue;
        char& s = seen[(ny - 1) * Map::kGridWidth + nx - 1];
        if (s) continue;
        // Marked when pushed rather than when popped, so a cell reached from two sides is queued
        // and counted once.
        s = 1;
        todo.push_back({nx, ny});
      }
    }
  }
  return count;
}

// Everything a finished map must be, whatever the settings.
void ExpectFinishedMap(const Map& m, const Terraform& t) {
  const int n = m.NumberOfCountries();
  // A failed ASSERT leaves only this function, not the test that called it.
  ASSERT_GE(n, 1);
  std::map<std::int32_t, int> cells;
  std::map<std::int32_t, std::pair<int, int>> first;
  for (int x = 1; x <= m.Xsize(); ++x) {
    for (int y = 1; y <= m.Ysize(); ++y) {
      const std::int32_t v = m.Cell(x, y);
      const bool country = v >= 1 && v <= n;
      // LakeCode is one past the last water code in use, so with LakeCode 1003 the water bodies
      // are 1001 and 1002.
      const bool water = v >= Map::kFirstWaterCode && v < m.LakeCode;
      ASSERT_TRUE(country || water) << "cell " << x << "," << y << " holds " << v;
      // Counts the cell and, on the first sight of a value, keeps its position as the starting
      // point for the flood fill below.
      if (cells[v]++ == 0) first[v] = {x, y};
    }
  }
  for (int c = 1; c <= n; ++c) {
    // Uses count because cells[c] would insert a zero entry for a missing country.
    ASSERT_TRUE(cells.count(c)) << "country " << c << " has no cell";
    const auto [x, y] = first[c];
    // A fill through sides that reaches as many cells as the whole map holds of this value proves
    // there is no second piece.
    EXPECT_EQ(Component(m, x, y, false, [c](std::int32_t v) { return v == c; }), cells[c])
        << "country " << c << " is not one piece";
    EXPECT_FALSE(m.CountryName(c).empty());
    // Neighbour lists: valid places, ascending, zeros only at the end.
    for (int k = 1; k <= Map::MaxNeighbors; ++k) {
      const std::int32_t v = m.Neighbors(c, k);
      if (v == 0) {
        // The last slot has no successor to look at. Checking each zero's successor is enough to
        // show that nothing follows the first zero.
        if (k < Map::MaxNeighbors) {
          EXPECT_EQ(m.Neighbors(c, k + 1), 0);
        }
        continue;
      }
      EXPECT_TRUE((v >= 1 && v <= n && v != c) || (v >= Map::kFirstWaterCode && v < m.LakeCode));
      // Strictly less, so a repeated neighbour fails as well as a misplaced one.
      if (k > 1) {
        EXPECT_LT(m.Neighbors(c, k - 1), v);
      }
    }
    EXPECT_NE(m.DigitCoords(c, 1), 0);
    EXPECT_EQ(m.Owner(c), 0);
    EXPECT_EQ(m.TroopCount(c), 0);
  }
  for (std::int32_t code = Map::kFirstWaterCode; code < m.LakeCode; ++code) {
    ASSERT_TRUE(cells.count(code)) << "water code " << code << " has no cell";
    const auto [x, y] = first[code];
    // Water may join through corners, unlike countries, so the fill takes diagonals here.
    EXPECT_EQ(Component(m, x, y, true, [code](std::int32_t v) { return v == code; }), cells[code])
        << "water body " << code << " is not one body";
    EXPECT_GE(cells[code], t.minLake) << "water body " << code << " is below the minimum";
  }
  for (int w = 1; w <= m.NumberOfWaters(); ++w) EXPECT_FALSE(m.WaterName(w).empty()) << w;
  EXPECT_TRUE(m.MapName.empty());
  EXPECT_TRUE(m.MapStamp.empty());
}

TEST(CreateMapTest, InvariantsHoldOverSeedsAndSettings) {
  // Positional Terraform values: resolution, country size, proportions, shapes, minimum lake, land
  // percent, islands, players.
  const Terraform cases[] = {
      {},
      {1, 30, 70, 20, 20, 90, 3, 6},
      {3, 30, 10, 100, 0, 90, 3, 6},
      {2, 150, 70, 20, 5, 50, 2, 3},
      {2, 60, 40, 60, 1, 10, 1, 2},
      {3, 120, 25, 80, 20, 40, 2, 5},
      {1, 90, 40, 60, 10, 70, 1, 1},
  };
  for (const Terraform& t : cases) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(::testing::Message() << "size " << t.countrySize << " land " << t.landPct
                                        << " islands " << t.islands << " seed " << seed);
      MadeMap made(t, seed);
      ExpectFinishedMap(made.map(), t);
      // The number asked for is a multiple of the player count, so the countries can be dealt out
      // evenly.
      EXPECT_EQ(made.args.CountryCount % t.players, 0);
      // With room to spare every country asked for is placed; a crowded map may run out of
      // water to seed and finish with fewer.
      EXPECT_LE(made.map().NumberOfCountries(), made.args.CountryCount);
      if (t.landPct <= 70) {
        EXPECT_EQ(made.map().NumberOfCountries(), made.args.CountryCount);
      }
    }
  }
}

TEST(CreateMapTest, NoIslandsMakesOneLandMass) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    Terraform t;
    t.islands = 1;
    t.landPct = 40;
    t.minLake = 0;
    MadeMap made(t, seed);
    const Map& m = made.map();
    // landCells rises for land only and equals 1 just once, so fx and fy keep the first land cell
    // found.
    int landCells = 0, fx = 0, fy = 0;
    for (int x = 1; x <= m.Xsize(); ++x)
      for (int y = 1; y <= m.Ysize(); ++y)
        if (m.Cell(x, y) <= Map::kLastLandValue && ++landCells == 1) fx = x, fy = y;
    // Fills across country borders, since any land value is accepted. Reaching every land cell
    // through sides means there is one mass.
    EXPECT_EQ(Component(m, fx, fy, false, [](std::int32_t v) { return v <= 998; }), landCells)
        << "seed " << seed;
  }
}

TEST(CreateMapTest, LotsOfIslandsMakesSeveralLandMasses) {
  Terraform t;
  t.islands = 3;
  t.landPct = 30;
  t.countrySize = 30;
  MadeMap made(t, 3);
  const Map& m = made.map();
  int islands = 0;
  // Neighbours are in ascending order with water codes above 999, so a water code in first place
  // means that no land touches this country. Islands of several countries are missed, which makes
  // the count a lower bound.
  for (int c = 1; c <= m.NumberOfCountries(); ++c)
    if (m.Neighbors(c, 1) > 999) ++islands;
  EXPECT_GT(islands, 2);
}

TEST(CreateMapTest, SameSeedSameMapAndOtherSeedOtherMap) {
  const Terraform t;
  MadeMap a(t, 42), b(t, 42), c(t, 43);
  bool differs = false;
  for (int x = 1; x <= a.map().Xsize(); ++x) {
    for (int y = 1; y <= a.map().Ysize(); ++y) {
      ASSERT_EQ(a.map().Cell(x, y), b.map().Cell(x, y));
      ASSERT_EQ(a.map().CellVariation(x, y), b.map().CellVariation(x, y));
      // One differing cell is enough; the two seeds may well agree on many others.
      differs = differs || a.map().Cell(x, y) != c.map().Cell(x, y);
    }
  }
  EXPECT_TRUE(differs);
  for (int i = 1; i <= a.map().NumberOfCountries(); ++i)
    EXPECT_EQ(a.map().CountryName(i), b.map().CountryName(i));
  EXPECT_EQ(a.map().LakeCode, b.map().LakeCode);
  // Both generators moved in step.
  EXPECT_EQ(a.game.rng.Next(), b.game.rng.Next());
}

TEST(CreateMapTest, FastStepsMakeTheSameMapsAsThePlainOnes) {
  const Terraform cases[] = {{}, {3, 30, 70, 20, 0, 90, 3, 6}, {1, 150, 40, 60, 20, 50, 2, 4},
                             {2, 45, 60, 30, 3, 60, 1, 6}};
  for (const Terraform& t : cases) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      // Same settings and seed, one map by each route, so any difference comes from the steps and
      // not from chance.
      MadeMap fast(t, seed), plain(t, seed, true);
      ASSERT_EQ(fast.map().NumberOfCountries(), plain.map().NumberOfCountries());
      ASSERT_EQ(fast.map().LakeCode, plain.map().LakeCode);
      for (int x = 1; x <= fast.map().Xsize(); ++x)
        for (int y = 1; y <= fast.map().Ysize(); ++y)
          ASSERT_EQ(fast.map().Cell(x, y), plain.map().Cell(x, y)) << x << "," << y;
      // Equal next draws show that both routes also used the generator alike; a shortcut that
      // skipped a draw would change whatever is random afterwards.
      EXPECT_EQ(fast.game.rng.Next(), plain.game.rng.Next());
    }
  }
}

TEST(CreateMapTest, RandomSizesStayInTheirBand) {
  // Country size 150: the count is made as for 90 and sizes run from 18 to 209 (proportions 40),
  // so a map's countries, small lakes apart, never pass 209 cells.
  Terraform t;
  t.countrySize = 150;
  // Keeps every lake as water. A lake absorbed for being too small would add its cells to a
  // country and could push it over the limit.
  t.minLake = 0;
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    MadeMap made(t, seed);
    EXPECT_EQ(made.map().MaxCountrySize, 90);
    std::map<std::int32_t, int> size;
    // Water codes are tallied too, but only the entries for countries are read.
    for (int x = 1; x <= made.map().Xsize(); ++x)
      for (int y = 1; y <= made.map().Ysize(); ++y) ++size[made.map().Cell(x, y)];
    for (int c = 1; c <= made.map().NumberOfCountries(); ++c) {
      EXPECT_GE(size[c], 18) << c;
      EXPECT_LE(size[c], 209) << c;
    }
  }
}

TEST(CreateMapTest, OptionsOutsideTheDialogsNeitherOverrunNorHang) {
  struct Odd {
    int countrySize, proportions, shapes, minLake, landPct, islands, players;
  };
  const Odd cases[] = {
      {150, 100, 0, 0, 100, 3, 6},    // sizes up to 300: capped at 255 cells
      {1, 70, 100, 0, 100, 9, 5},     // tiny countries, island option out of range
      {30, 0, 0, 500, 90, 0, 6},      // huge minimum lake
      {-20, -50, -50, -3, 5, 2, 1},   // negative everything
      {32767, 70, 50, 32767, 1, 1, 0},
  };
  for (const Odd& o : cases) {
    ScriptedPlatform platform;
    Game game(platform, 5);
    SetupNames(game.names);
    game.state.Settings.Resolution = 3;
    LayOutWindow(game);
    // Filled by hand instead of being collected from the settings, so the odd values reach
    // CreateMap unchanged.
    MapArguments a;
    a.CountryCount = 998;
    a.MaximumCountrySize = static_cast<std::int16_t>(o.countrySize);
    a.MinimumLakeSize = static_cast<std::int16_t>(o.minLake);
    // Percentages become fractions, so -50 arrives as -0.5 and 100 as 1.0.
    a.PropPct = o.proportions / 100.0;
    a.ShapePct = o.shapes / 100.0;
    a.CoastPctKeep = 0.99;
    a.IslePctKeep = 0.01;
    MapMakingHooks hooks;
    CreateMap(*game.map, a, static_cast<std::int16_t>(o.countrySize),
              static_cast<std::int16_t>(o.islands), game.rng, game.names, hooks);
    const Map& m = *game.map;
    EXPECT_LE(m.NumberOfCountries(), 998);
    for (int x = 1; x <= m.Xsize(); ++x) {
      for (int y = 1; y <= m.Ysize(); ++y) {
        const std::int32_t v = m.Cell(x, y);
        // The number of countries is left open here, but each cell must still end as a country or
        // a numbered water body.
        EXPECT_TRUE((v >= 1 && v <= m.NumberOfCountries()) ||
                    (v >= Map::kFirstWaterCode && v < m.LakeCode))
            << o.countrySize << " " << v;
      }
    }
  }
}

TEST(WaterBodiesTest, SmallLakeBecomesItsCountryUnlessSmallLakesAreKept) {
  struct Case {
    int minLake;
    bool lake;
  };
  // The lake is one cell. A minimum of 2 absorbs it and a minimum of 1 keeps it, so a lake exactly
  // at the minimum survives.
  for (const Case c : {Case{5, false}, Case{2, false}, Case{1, true}, Case{0, true}}) {
    Map m = maptext::MapFromText({
        "!!!!!!!",
        "!11111!",
        "!11!11!",
        "!11111!",
        "!!!!!!!",
    });
    m.MinLakeSize = static_cast<std::int16_t>(c.minLake);
    MakeWaterBodies(m, {});
    // The surrounding sea takes 1001, so a kept lake gets 1002 and LakeCode moves on to 1003. If
    // absorbed, the cell becomes country 1 and LakeCode stays at 1002.
    EXPECT_EQ(m.Cell(4, 3), c.lake ? 1002 : 1) << c.minLake;
    EXPECT_EQ(m.Cell(1, 1), 1001) << c.minLake;
    EXPECT_EQ(m.LakeCode, c.lake ? 1003 : 1002) << c.minLake;
  }
}

TEST(WaterBodiesTest, PondsMeetingAtACornerAreOneBodyButSmallOnes) {
  // Corners join water into one body; the size test counts side-connected cells only, so two
  // one-cell ponds meeting at a corner are too small for a minimum of 2.
  struct Case {
    int minLake;
    std::int32_t pond;
    std::int32_t lakeCode;
  };
  // When kept, the two ponds share the code 1001. With a minimum of 2 both turn into country 1, no
  // code is used up, and LakeCode remains 1001.
  for (const Case c : {Case{0, 1001, 1002}, Case{1, 1001, 1002}, Case{2, 1, 1001}}) {
    Map m = maptext::MapFromText({
        "1111111",
        "1!11111",
        "11!1111",
        "1111111",
    });
    m.MinLakeSize = static_cast<std::int16_t>(c.minLake);
    MakeWaterBodies(m, {});
    EXPECT_EQ(m.Cell(2, 2), c.pond) << c.minLake;
    EXPECT_EQ(m.Cell(3, 3), c.pond) << c.minLake;
    EXPECT_EQ(m.LakeCode, c.lakeCode) << c.minLake;
  }
}

TEST(WaterBodiesTest, SmallLakeGoesToTheFirstCountryFound) {
  // Explored up, down, left, right from the lake's first cell: the cell above belongs to 2.
  Map m = maptext::MapFromText({
      "22222",
      "3!!14",
      "33111",
  });
  // The lake has two cells, just under this minimum.
  m.MinLakeSize = 3;
  MakeWaterBodies(m, {});
  EXPECT_EQ(m.Cell(2, 2), 2);
  // This cell also touches country 1 below, yet it follows the first cell: the lake goes to one
  // country as a whole.
  EXPECT_EQ(m.Cell(3, 2), 2);
}

TEST(ShowProgressTest, StartsTheLineThenAddsDots) {
  ScriptedPlatform platform;
  Game game(platform, 1);
  SetCommentary(game, "Set game parameters from the Options menu.");
  SetOopsie(game, "Welcome to Tumbra.");
  ShowProgress(game);
  EXPECT_EQ(CommentaryText(game), "Creating map...");
  EXPECT_EQ(game.window.Control(ControlId::Oopsie).text, "");
  // Starting the line runs no events; each later call adds one dot and runs them once, which gives
  // five dots and two calls below.
  EXPECT_EQ(platform.doEventsCalls, 0);
  ShowProgress(game);
  ShowProgress(game);
  EXPECT_EQ(CommentaryText(game), "Creating map.....");
  EXPECT_EQ(platform.doEventsCalls, 2);
  // A line grown past 80 characters starts over.
  SetCommentary(game, "C" + std::string(80, '.'));
  // The line is now 1 + 80 = 81 characters, the shortest that counts as too long.
  ShowProgress(game);
  EXPECT_EQ(CommentaryText(game), "Creating map...");
}

}  // namespace
}  // namespace tumbra
