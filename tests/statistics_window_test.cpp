// The statistics window's grids and its chart, read from a game whose players, statistics and
// owners are set by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "app/statistics_chart.h"
#include "app/statistics_window.h"
#include "platform/scripted_platform.h"
#include "rules/scores.h"

namespace tumbra {
namespace {

using G = StatGrid;
// The four grids that set player against player, with a column per slot; Totals and Rankings have
// only two figure columns and so no column to check for slot 4.
constexpr G kPlayerGrids[] = {G::Attacked, G::Overtaken, G::Killed, G::Defeated};
constexpr G kAllGrids[] = {G::Attacked, G::Overtaken, G::Killed,
                           G::Defeated, G::Totals,    G::Rankings};
constexpr Rgb kGray{128, 128, 128};

// Ana (1, purple) leads; Bo (2, blue) and Cy (3, yellow) play on; slot 4 is empty; Ed (5, red)
// is out of the game; Fa (6, green) has done nothing at all.
class StatisticsWindowTest : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  Game g{platform, 1};

  void SetUp() override {
    struct Seat {
      const char* name;
      std::int16_t kind, color;
      std::int32_t countries;
    };
    // Row 0 is a filler so that the index is the slot number, from 1. Countries of -1 means out of
    // the game, whereas Fa's 0 means still in it with nothing on the map.
    const Seat seats[kNumSlots + 1] = {{},
                                       {"Ana", kKindHuman, 1, 3},
                                       {"Bo", kKindComputer, 2, 1},
                                       {"Cy", kKindComputer, 3, 1},
                                       {"", kKindInactive, 4, -1},
                                       {"Ed", kKindComputer, 5, -1},
                                       {"Fa", kKindComputer, 9, 0}};
    for (int p = 1; p <= kNumSlots; ++p) {
      Player& pl = g.state.Players[p];
      pl.PlayerName = seats[p].name;
      pl.PlayerKind = seats[p].kind;
      pl.PlayerColor = seats[p].color;
      pl.PlayerCountries = seats[p].countries;
    }
    g.map->SetDimensions(10, 10);
    // Makes room for six countries, which has to happen before Own writes to them; a failure stops
    // the set-up here.
    ASSERT_TRUE(g.map->RedimensionStuff(6, Map::kFirstWaterCode));
    // These owners match the country counts in the seats: three for Ana, one each for Bo and Cy.
    // Ana's troops add up to 12 + 8 + 10 = 30.
    Own(1, 1, 12);
    Own(2, 1, 8);
    Own(3, 1, 10);
    Own(4, 2, 5);
    Own(5, 3, 7);  // country 6 stays neutral
    Statistics& st = g.stats;
    // The first index is the player who acts and the second the one it is done to; they become row
    // and column of the grid.
    st.StatAttacked[1][2] = 3;
    st.StatAttacked[1][4] = 9;  // left over in an empty slot's column: never shown
    st.StatAttacked[5][1] = 4;
    st.StatOvertaken[1][5] = 2;
    st.StatOvertaken[3][1] = 1;
    st.StatKilled[1][3] = 250;
    st.StatKilled[2][1] = 40;
    st.StatDefeated[1][5] = 1;
  }

  // Changes the map only. The player's own PlayerCountries stays as it was set, so a further call
  // needs the matching figure in the seats.
  void Own(int country, int player, std::int32_t troops) {
    g.map->Owner(country) = static_cast<std::int16_t>(player);
    g.map->TroopCount(country) = troops;
  }
};

TEST_F(StatisticsWindowTest, CaptionsAndGridsStandInTheirColumns) {
  const StatisticsWindowModel m = OpenStatisticsWindow(g);
  EXPECT_EQ(m.caption, "Game Statistics");
  EXPECT_EQ(m.okCaption, "OK");
  struct Row {
    G grid;
    const char* name;
    const char* caption;
    bool right;
    // Seven columns are the name and six slots; three are the name and two figures. The seven rows
    // are a heading and six slots in both kinds.
    int cols;
  };
  const Row rows[] = {
      {G::Attacked, "FGattacked", "Countries Attacked", false, 7},
      {G::Overtaken, "FGovertaken", "Countries Overtaken", false, 7},
      {G::Killed, "FGkilled", "Troops Killed", false, 7},
      {G::Defeated, "FGdefeated", "HQs Defeated", true, 7},
      {G::Totals, "FGtotals", "Totals", true, 3},
      {G::Rankings, "FGrankings", "Rankings", true, 3},
  };
  for (const Row& r : rows) {
    const StatGridModel& grid = m.Grid(r.grid);
    EXPECT_EQ(grid.name, r.name);
    EXPECT_EQ(grid.caption, r.caption);
    EXPECT_EQ(grid.rightColumn, r.right) << r.name;
    EXPECT_EQ(grid.rows, 7) << r.name;
    EXPECT_EQ(grid.cols, r.cols) << r.name;
  }
  EXPECT_EQ(m.Grid(G::Totals).At(0, 1).text, "Countries");
  EXPECT_EQ(m.Grid(G::Totals).At(0, 2).text, "Troops");
  EXPECT_EQ(m.Grid(G::Rankings).At(0, 1).text, "Score");
  EXPECT_EQ(m.Grid(G::Rankings).At(0, 2).text, "Rank");
}

TEST_F(StatisticsWindowTest, AnEmptySlotLeavesItsRowAndColumnBlankInTheWindowsColour) {
  const StatisticsWindowModel m = OpenStatisticsWindow(g);
  for (const G which : kAllGrids) {
    const StatGridModel& grid = m.Grid(which);
    for (int c = 0; c < grid.cols; ++c) {
      EXPECT_EQ(grid.At(4, c).text, "") << grid.name << " (4, " << c << ")";
      EXPECT_EQ(grid.At(4, c).back, kWindowBackground) << grid.name << " (4, " << c << ")";
    }
  }
  for (const G which : kPlayerGrids) {
    const StatGridModel& grid = m.Grid(which);
    // In the Attacked grid, row 1 is where the 9 planted in StatAttacked[1][4] would come through
    // if the column were not blanked.
    for (int r = 0; r < grid.rows; ++r) {
      EXPECT_EQ(grid.At(r, 4).text, "") << grid.name << " (" << r << ", 4)";
      EXPECT_EQ(grid.At(r, 4).back, kWindowBackground) << grid.name << " (" << r << ", 4)";
    }
  }
}

TEST_F(StatisticsWindowTest, PlayersHeadTheirRowAndColumnInTheirColour) {
  const StatisticsWindowModel m = OpenStatisticsWindow(g);
  const ColorTableType& colours = g.state.ColorTable;
  for (const G which : kAllGrids) {
    const StatGridModel& grid = m.Grid(which);
    for (const int slot : {1, 3, 5, 6}) {
      // The table is indexed by the player's colour, not by the slot: Fa sits in slot 6 but has
      // colour 9.
      const ColorEntry& c = colours[static_cast<std::size_t>(g.state.Players[slot].PlayerColor)];
      const StatCell& head = grid.At(slot, 0);
      EXPECT_EQ(head.text, g.state.Players[slot].PlayerName) << grid.name;
      EXPECT_EQ(head.back, c.fill) << grid.name << " row " << slot;
      EXPECT_EQ(head.fore, c.text) << grid.name << " row " << slot;
      // Only the player-against-player grids are seven wide and repeat the colours across the top,
      // without the name; their diagonal stays blank.
      if (grid.cols == 7) {
        EXPECT_EQ(grid.At(0, slot).text, "") << grid.name;
        EXPECT_EQ(grid.At(0, slot).back, c.fill) << grid.name << " column " << slot;
        EXPECT_EQ(grid.At(slot, slot).back, kWindowBackground) << grid.name;
        EXPECT_EQ(grid.At(slot, slot).text, "") << grid.name;
      }
    }
  }
  // Yellow needs dark letters, red light ones: the colour's own text colour.
  EXPECT_EQ(m.Grid(G::Attacked).At(3, 0).fore, kBlack);
  EXPECT_EQ(m.Grid(G::Attacked).At(5, 0).fore, kWhite);
  // An ordinary figure cell stays on the grid's paper.
  EXPECT_EQ(m.Grid(G::Attacked).At(1, 2).back, kStatCellBack);
  EXPECT_NE(kStatCellBack, kWindowBackground);
}

TEST_F(StatisticsWindowTest, CellsShowTheFiguresAndNothingForZero) {
  // Has to come before the window is opened, because opening is what fills the cells. It writes -1
  // down column 3, which the grid shows as R, while Ana's positive figure against Ed shows as X.
  UpdateResignedStats(g.stats, 3);
  const StatisticsWindowModel m = OpenStatisticsWindow(g);
  struct Case {
    G grid;
    int row, col;
    const char* text;
  };
  const Case cases[] = {
      {G::Attacked, 1, 2, "3"},      {G::Attacked, 2, 1, ""},      {G::Attacked, 5, 1, "4"},
      {G::Overtaken, 1, 5, "2"},     {G::Overtaken, 3, 1, "1"},    {G::Overtaken, 1, 3, ""},
      {G::Killed, 1, 3, "250"},      {G::Killed, 2, 1, "40"},      {G::Killed, 3, 2, ""},
      {G::Defeated, 1, 5, "X"},      {G::Defeated, 5, 1, ""},
      // Cy resigned: an R in column 3 of every active row but its own.
      {G::Defeated, 1, 3, "R"},      {G::Defeated, 2, 3, "R"},     {G::Defeated, 5, 3, "R"},
      {G::Defeated, 6, 3, "R"},      {G::Defeated, 3, 3, ""},      {G::Defeated, 4, 3, ""},
      // Totals come from the map as it stands: Ana holds 3 countries with 30 troops.
      {G::Totals, 1, 1, "3"},        {G::Totals, 1, 2, "30"},      {G::Totals, 3, 1, "1"},
      {G::Totals, 3, 2, "7"},        {G::Totals, 5, 1, ""},        {G::Totals, 5, 2, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(m.Grid(c.grid).At(c.row, c.col).text, c.text)
        << m.Grid(c.grid).name << " (" << c.row << ", " << c.col << ")";
}

TEST_F(StatisticsWindowTest, OpeningScoresTheGameAsItStandsFirst) {
  // Two stale figures that opening must overwrite: the map gives Ana 3 countries, not 77, and Fa
  // no score instead of 500.
  g.stats.StatCountries[1] = 77;
  g.stats.PlayerScore[6] = 500.0f;
  const StatisticsWindowModel m = OpenStatisticsWindow(g);
  EXPECT_EQ(g.stats.StatCountries[1], 3);
  EXPECT_EQ(m.Grid(G::Totals).At(1, 1).text, "3");
  EXPECT_EQ(m.Grid(G::Rankings).At(6, 1).text, "") << "Fa has scored nothing";
}

TEST_F(StatisticsWindowTest, AFallenPlayersFiguresAreGray) {
  const StatisticsWindowModel m = OpenStatisticsWindow(g);
  for (const G which : kAllGrids) {
    const StatGridModel& grid = m.Grid(which);
    for (int c = 1; c < grid.cols; ++c) {
      if (grid.At(5, c).text.empty()) continue;
      EXPECT_EQ(grid.At(5, c).fore, kGray) << grid.name << " (5, " << c << ")";
    }
    for (int c = 1; c < grid.cols; ++c) {
      if (grid.At(1, c).text.empty()) continue;
      EXPECT_EQ(grid.At(1, c).fore, kBlack) << grid.name << " (1, " << c << ")";
    }
  }
  // The loops above pass without checking anything if a whole row is blank; this and the next line
  // show that there were cells to check.
  EXPECT_EQ(m.Grid(G::Attacked).At(5, 1).text, "4") << "the gray cell checked above";
  EXPECT_FALSE(m.Grid(G::Rankings).At(5, 2).text.empty());
  EXPECT_NE(m.Grid(G::Attacked).At(5, 0).fore, kGray) << "the name keeps its colours";
}

TEST_F(StatisticsWindowTest, RankingsShowScoresAndRanksWithTheLeaderBold) {
  const StatisticsWindowModel m = OpenStatisticsWindow(g);
  const StatGridModel& grid = m.Grid(G::Rankings);
  const Statistics& st = g.stats;
  // These three preconditions stop the test early if the scoring changes, since the cases below
  // rest on a clear leader, a positive score and a zero one.
  ASSERT_EQ(st.PlayerRank[1], 1) << "Ana leads by far";
  ASSERT_GT(st.PlayerScore[2], 0.0f);
  ASSERT_EQ(st.PlayerScore[6], 0.0f) << "Fa has done nothing";
  struct Case {
    int slot;
    bool scoreShown;
    bool bold;
  };
  for (const Case& c : {Case{1, true, true}, Case{2, true, false}, Case{3, true, false},
                        Case{6, false, false}}) {
    const StatCell& score = grid.At(c.slot, 1);
    const StatCell& rank = grid.At(c.slot, 2);
    // The score is cut to a whole number, not rounded: 12.9 would read 12. A zero score gives an
    // empty cell, though the rank beside it is still shown.
    EXPECT_EQ(score.text,
              c.scoreShown ? std::to_string(static_cast<long>(st.PlayerScore[c.slot])) : "")
        << "slot " << c.slot;
    EXPECT_EQ(rank.text, std::to_string(st.PlayerRank[c.slot])) << "slot " << c.slot;
    EXPECT_EQ(score.bold, c.bold) << "slot " << c.slot;
    EXPECT_EQ(rank.bold, c.bold) << "slot " << c.slot;
  }
  EXPECT_EQ(grid.At(1, 2).text, "1");
  EXPECT_EQ(grid.At(4, 2).text, "") << "an empty slot has no rank";
}

// Three rounds: Bo joined only after the first (a score of -1 there), slot 4 never played.
class StatisticsChartTest : public StatisticsWindowTest {
 protected:
  void SetUp() override {
    StatisticsWindowTest::SetUp();
    for (int round = 1; round <= 3; ++round) {
      RoundFigures r;
      r.Round = round;
      for (int p = 1; p <= kNumSlots; ++p) {
        // Slot and round can both be read from each figure, so a mix-up shows: slot 2 in round 3
        // gives 23 countries, 203 troops and a score of 2003.
        r.Countries[p] = p * 10 + round;
        r.Troops[p] = p * 100 + round;
        r.Score[p] = static_cast<float>(p * 1000 + round);
      }
      r.Score[4] = -1.0f;
      // Only the score is -1; Bo's round 1 still has 21 countries and 201 troops. That his lines
      // for those figures also start at round 2 shows that the score decides for all three.
      if (round == 1) r.Score[2] = -1.0f;
      g.stats.History.push_back(r);
    }
  }
};

TEST_F(StatisticsChartTest, EachFigureGivesOneLinePerActivePlayer) {
  struct Case {
    ChartFigure figure;
    const char* title;
    std::vector<ChartPoint> ana;  // slot 1
    std::vector<ChartPoint> bo;   // slot 2, from round 2
    std::int64_t top;             // slot 6's last figure
  };
  const Case cases[] = {
      {ChartFigure::Countries, "Countries", {{1, 11}, {2, 12}, {3, 13}}, {{2, 22}, {3, 23}}, 63},
      {ChartFigure::Troops, "Troops", {{1, 101}, {2, 102}, {3, 103}}, {{2, 202}, {3, 203}}, 603},
      {ChartFigure::Score, "Score", {{1, 1001}, {2, 1002}, {3, 1003}}, {{2, 2002}, {3, 2003}},
       6003},
  };
  for (const Case& c : cases) {
    const ChartModel m = ChartFor(g, c.figure);
    ASSERT_TRUE(m.hasData);
    EXPECT_EQ(m.title, c.title);
    std::vector<int> seen;
    for (const ChartSeries& s : m.series) seen.push_back(s.slot);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5, 6})) << c.title;
    // Stops here if the count is off, as the lines below index into series. Past the gap the
    // position is no longer the slot less one: series[3] is Ed in slot 5.
    ASSERT_EQ(m.series.size(), 5u);
    EXPECT_EQ(m.series[0].points, c.ana) << c.title;
    EXPECT_EQ(m.series[1].points, c.bo) << c.title;
    EXPECT_EQ(m.series[0].name, "Ana");
    EXPECT_EQ(m.series[2].color, g.state.ColorTable[3].fill) << "Cy in yellow";
    EXPECT_NE(m.series[2].outline, m.series[2].color);
    EXPECT_GE(m.values.high, c.top) << c.title;
    EXPECT_EQ(m.values.low, 0);
    EXPECT_EQ(m.rounds.low, 1);
    EXPECT_EQ(m.rounds.high, 3);
  }
}

// A game is won in a round that never ends: once one player is left, the chart goes on to that
// round with the figures the game ended on. While the game runs it shows only rounds that ended.
TEST_F(StatisticsChartTest, TheRoundInWhichTheGameIsWonIsTheLastOnTheChart) {
  // Matches the three rounds in History, so a won game is charted one further, in round 3 + 1 = 4.
  g.state.TurnCounter = 3;
  struct Case {
    bool won;
    ChartPoint anaCountries, anaTroops;  // Ana's last point
    std::int64_t lastRound;
  };
  // Ana holds countries 1 to 3 with 12 + 8 + 10 troops when the game ends.
  const Case cases[] = {{false, {3, 13}, {3, 103}, 3}, {true, {4, 3}, {4, 30}, 4}};
  for (const Case& c : cases) {
    // Ed is already at -1 and Ana keeps her 3, so setting these three to -1 leaves one player in
    // the game. With 1 the game still runs.
    for (int p : {2, 3, 6}) g.state.Players[p].PlayerCountries = c.won ? -1 : 1;
    const ChartModel countries = ChartFor(g, ChartFigure::Countries);
    const ChartModel troops = ChartFor(g, ChartFigure::Troops);
    ASSERT_FALSE(countries.series.empty());
    EXPECT_EQ(countries.series[0].points.back(), c.anaCountries) << c.won;
    EXPECT_EQ(troops.series[0].points.back(), c.anaTroops) << c.won;
    EXPECT_EQ(countries.series[0].points.size(), static_cast<std::size_t>(c.lastRound));
    EXPECT_EQ(countries.rounds.high, c.lastRound) << c.won;
  }
  // Won before any round ended, the chart has that one round to show.
  g.stats.History.clear();
  // With no round over, the won round is 0 + 1 = 1 and gives the chart its only point. The players
  // are still as the last case left them, with Ana alone.
  g.state.TurnCounter = 0;
  const ChartModel early = ChartFor(g, ChartFigure::Countries);
  ASSERT_TRUE(early.hasData);
  EXPECT_EQ(early.series[0].points, (std::vector<ChartPoint>{{1, 3}}));
}

TEST_F(StatisticsChartTest, NoRoundOverYetShowsANoteInstead) {
  // Four players are still in the game here, so no won round is added and the series stay empty.
  g.stats.History.clear();
  const ChartModel m = ChartFor(g, ChartFigure::Troops);
  EXPECT_FALSE(m.hasData);
  EXPECT_FALSE(m.note.empty());
  EXPECT_TRUE(m.series.empty());
}

TEST(StatisticsChartAxisTest, TicksAreRoundStepsCoveringTheHighestValue) {
  struct Case {
    std::int64_t low, top;
    int maxTicks;
    std::int64_t high;
    std::vector<std::int64_t> ticks;
  };
  // The limit on ticks sets the step: for 1234 a step of 200 would need the eight ticks from 0 to
  // 1400, so 500 is used and four ticks reach 1500. For 7 a step of 1 would also need eight, so it
  // becomes 2.
  const Case cases[] = {
      {0, 0, 6, 1, {0, 1}},  // nothing yet still has an axis
      {0, 7, 6, 8, {0, 2, 4, 6, 8}},
      {0, 100, 6, 100, {0, 20, 40, 60, 80, 100}},
      {0, 1234, 6, 1500, {0, 500, 1000, 1500}},
      {1, 12, 10, 12, {2, 4, 6, 8, 10, 12}},
      {3, 3, 10, 4, {3, 4}},  // a single round
  };
  for (const Case& c : cases) {
    const ChartAxis a = NiceAxis(c.low, c.top, c.maxTicks);
    // The low end is kept as given even when no tick falls on it: from 1 with a step of 2 the
    // first tick is 2.
    EXPECT_EQ(a.low, c.low);
    EXPECT_EQ(a.high, c.high) << c.low << ".." << c.top;
    EXPECT_EQ(a.ticks, c.ticks) << c.low << ".." << c.top;
  }
}

}  // namespace
}  // namespace tumbra
