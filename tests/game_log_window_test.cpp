// The "Game Log" window's model: the log's lines in order, each in its player's colours.
#include <gtest/gtest.h>

#include <string>

#include "app/game_log_window.h"
#include "game_fixture.h"
#include "rules/game_log.h"

namespace tumbra {
namespace {

class GameLogWindowTest : public testing::GameFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(Start()); }
};

TEST_F(GameLogWindowTest, RowsShowEachLineInItsPlayersColoursOldestFirst) {
  GameState& s = game.state;
  s.Players[1].PlayerColor = 3;
  s.Players[2].PlayerColor = 9;
  // `round` is the count of rounds completed when the line was logged; the window names the
  // round it happened in, the first round being round 1, as the statistics chart does.
  struct Row {
    std::int32_t round;
    int player;
    LogKind kind;
    std::string text;
    Rgb back, fore;
    bool bold;
    const char* shown;
  };
  const Row rows[] = {
      {0, 2, LogKind::Conquest, "Bo takes Lakeside from Ada.", s.ColorTable[9].fill,
       s.ColorTable[9].text, false, "round 1: Bo takes Lakeside from Ada."},
      {5, 1, LogKind::HQFalls, "Ada takes the HQ of Bo in Hill!", s.ColorTable[3].fill,
       s.ColorTable[3].text, true, "round 6: Ada takes the HQ of Bo in Hill!"},
      // A line that names no player reads in the window's own colours.
      {5, 0, LogKind::Event, "A plague.", kWindowBackground, kBlack, false, "round 6: A plague."},
      {5, 2, LogKind::Resignation, "Bo resigns.", s.ColorTable[9].fill, s.ColorTable[9].text,
       false, "round 6: Bo resigns."},
      {6, 1, LogKind::Winner, "Ada has won the game!", s.ColorTable[3].fill,
       s.ColorTable[3].text, true, "round 7: Ada has won the game!"},
  };
  for (const Row& r : rows) {
    s.TurnCounter = r.round;
    AddToLog(game, r.kind, r.player, r.text);
  }
  const GameLogWindowModel m = OpenGameLogWindow(game);
  EXPECT_EQ(m.caption, "Game Log");
  ASSERT_EQ(m.rows.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m.rows[i].text, rows[i].shown);
    EXPECT_EQ(m.rows[i].back, rows[i].back);
    EXPECT_EQ(m.rows[i].fore, rows[i].fore);
    EXPECT_EQ(m.rows[i].bold, rows[i].bold);
  }
  // The two players' colours differ, so a row in the wrong colour shows.
  ASSERT_NE(m.rows[0].back, m.rows[1].back);

  // An open window asks only for what came after the rows it has.
  const auto tail = GameLogRows(game, 4);
  ASSERT_EQ(tail.size(), 1u);
  EXPECT_EQ(tail[0].text, "round 7: Ada has won the game!");
  EXPECT_TRUE(GameLogRows(game, 5).empty());
}

}  // namespace
}  // namespace tumbra
