// A game played to its winner, read afterwards as the player reads it: the game log and the
// chart of the statistics window count rounds alike, and both end on the round the game was
// won in, with the figures the game ended on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/commands.h"
#include "app/game.h"
#include "app/game_log_window.h"
#include "app/game_loop.h"
#include "app/startup.h"
#include "app/statistics_chart.h"
#include "fx/debris.h"
#include "platform/scripted_platform.h"
#include "rules/totals.h"
#include "storage_test_support.h"

namespace tumbra {
namespace {

// The round a log row names: "round R: ...".
int RoundOf(const std::string& row) {
  const std::string prefix = "round ";
  if (row.rfind(prefix, 0) != 0) return -1;
  return std::atoi(row.c_str() + prefix.size());
}

TEST(WonGameRoundsTest, TheLogAndTheChartEndOnTheRoundTheGameWasWonIn) {
  testing::TempFolder folder;
  ScriptedPlatform platform;
  Game game{platform, 7};
  ASSERT_TRUE(Startup(game, folder.Root().string()));
  GameTimerTick(game);
  // Debris is gone at the next look, so no wait takes time.
  platform.onDoEvents = [&game] {
    if (!DebrisSettled(game)) ResetBalls(game);
  };
  GameState& s = game.state;
  s.Settings.Resolution = 1;
  s.Settings.AISpeed = 1;
  s.Settings.Sound = 2;
  for (int slot = 1; slot <= kNumSlots; ++slot)
    s.Players[slot].PlayerKind = slot <= 3 ? kKindComputer : kKindInactive;
  OnMenuCommand(game, MenuCommand::NewGameNewMap);
  ASSERT_EQ(s.AppState, kAppPlaying);
  for (int tick = 0; tick < 200000 && s.AppState == kAppPlaying; ++tick) GameTimerTick(game);
  ASSERT_EQ(s.AppState, kAppWindowHolds) << "the game-over window holds the game";
  const int winner = SoleSurvivor(s);
  ASSERT_NE(winner, 0);
  ASSERT_GE(game.stats.History.size(), 1u) << "a game long enough to have a chart";

  const GameLogWindowModel log = OpenGameLogWindow(game);
  ASSERT_FALSE(log.rows.empty());
  EXPECT_NE(log.rows.back().text.find(s.Players[winner].PlayerName + " has won the game!"),
            std::string::npos);
  const int wonIn = RoundOf(log.rows.back().text);
  for (const GameLogRow& row : log.rows) {
    EXPECT_GE(RoundOf(row.text), 1) << row.text << ": the first round is round 1";
    EXPECT_LE(RoundOf(row.text), wonIn) << row.text;
  }

  const ChartModel chart = ChartFor(game, ChartFigure::Countries);
  ASSERT_TRUE(chart.hasData);
  const ChartSeries* line = nullptr;
  for (const ChartSeries& series : chart.series)
    if (series.slot == winner) line = &series;
  ASSERT_NE(line, nullptr);
  // One point for every round, from the end of the first to the round of the win.
  ASSERT_EQ(line->points.size(), game.stats.History.size() + 1);
  for (std::size_t i = 0; i < line->points.size(); ++i)
    EXPECT_EQ(line->points[i].round, static_cast<std::int32_t>(i) + 1);
  EXPECT_EQ(line->points.back().round, wonIn) << "the log and the chart name the same round";
  EXPECT_GE(chart.rounds.high, wonIn) << "the axis reaches it";
  // The last point is the end of the game: every country the winner holds on the map.
  int held = 0;
  for (int c = 1; c <= game.map->NumberOfCountries(); ++c)
    if (game.map->Owner(c) == winner) ++held;
  EXPECT_EQ(line->points.back().value, held);
}

}  // namespace
}  // namespace tumbra
