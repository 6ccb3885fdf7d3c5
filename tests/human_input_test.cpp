// A human at this computer on the lake map: clicks turned into cells, the right click's viewer
// and its repeated flash, splashes on water, the side buttons, the number box and which
// controls each player and phase sees.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat_fixture.h"
#include "app/map_clicks.h"
#include "app/player_controls.h"
#include "app/side_controls.h"
#include "app/status_lines.h"
#include "fx/flashing.h"

namespace tumbra::testing {
namespace {

// Player 1 holds 1, 2 (a port on the lake) and 8; player 2 holds 3 and 5; 4, 6, 7 are neutral.
class HumanInputTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    Hold({{1, 1, 10}, {2, 1, 5, kPort}, {8, 1, 4}, {3, 2, 20}, {5, 2, 2}, {4, 0, 3}, {6, 0, 0},
          {7, 0, 1}});
    Kinds({1, 1, 2});
    game.state.Turn = 1;
    game.state.Phase = 1;
    SetOopsie(game, "");
    platform.soundsPlayed.clear();
  }

  void Kinds(std::initializer_list<std::int16_t> kinds) {
    int slot = 1;
    for (std::int16_t k : kinds) game.state.Players[slot++].PlayerKind = k;
  }

  // The pixel in the middle of a cell, in client-area coordinates.
  static double X(int col) { return 10 + (col - 1) * 8 + 4; }
  static double Y(int row) { return 1 + (row - 1) * 8 + 4; }
  void Left(int col, int row) { MapMouseDown(game, MouseButton::Left, X(col), Y(row)); }
  void Right(int col, int row) { MapMouseDown(game, MouseButton::Right, X(col), Y(row)); }

  int LiveBalls() const {
    int n = 0;
    for (const Ball& b : game.fx.Balls) n += b.Enabled != 0;
    return n;
  }
  std::int16_t FlashOf(std::int32_t c, std::int32_t k = 1) { return map().Flash(c, k); }
  const PanelLabel& Label(CountryLabel id) const { return game.window.country.Label(id); }
  std::string Box() const { return game.window.Control(ControlId::TroopMoveNum).text; }
  bool Shown(ControlId id) const { return game.window.Control(id).visible; }
  int Sounds(const std::string& stem) const {
    int n = 0;
    for (const std::string& s : platform.soundsPlayed)
      if (s.find(stem) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(HumanInputTest, ClickPixelsBecomeCellsAndMarginsDoNothing) {
  // LastInspected tells which cell a right click found; 0 means the click was ignored.
  struct Case {
    double x, y;
    std::int32_t inspected;
  };
  for (const Case c : {Case{10, 1, 1},          // the map's first pixel
                       Case{17.9, 8.9, 1},      // still cell (1, 1)
                       Case{18, 9, 1},          // cell (2, 2), country 1 as well
                       Case{34, 1, 2},          // column 4
                       Case{73.5, 48.5, 8},     // the last pixel of the last cell (8, 6)
                       Case{42, 20, 1001},      // the lake
                       Case{9.9, 5, 0},         // the margin left of the map
                       Case{3, 5, 0},           // deeper in the margin
                       Case{20, 0.5, 0},        // above the first row
                       Case{74, 5, 0},          // right of the last column
                       Case{20, 49, 0},         // below the last row
                       Case{-40, -40, 0}}) {
    game.state.LastInspected = 0;
    MapMouseDown(game, MouseButton::Right, c.x, c.y);
    EXPECT_EQ(game.state.LastInspected, c.inspected) << c.x << "," << c.y;
  }
}

TEST_F(HumanInputTest, LeftClickActsOnlyForAHumanHereInAGameWithoutAnEvent) {
  game.state.Phase = 1;
  Left(1, 1);  // country 1: three countries' reinforcements of 3
  EXPECT_EQ(map().TroopCount(1), 19);
  EXPECT_EQ(game.state.Phase, 2);

  // The computer's turn, an event running, or no game: the click does nothing.
  const auto before = map().TroopCount(3);
  game.state.Turn = 3;
  game.state.Phase = 1;
  Left(7, 1);
  game.state.Turn = 2;
  game.state.EventPending = true;
  Left(7, 1);
  game.state.EventPending = false;
  game.state.AppState = kAppTitle;
  Left(7, 1);
  EXPECT_EQ(map().TroopCount(3), before);
  EXPECT_EQ(game.state.Phase, 1);
}

TEST_F(HumanInputTest, WaterClicksSplashAndRightClickNamesTheWater) {
  map().WaterName(1) = "Lake Ombra";
  Left(4, 3);
  EXPECT_EQ(LiveBalls(), 18);
  EXPECT_EQ(Sounds("splash"), 1);
  Right(4, 4);
  EXPECT_EQ(LiveBalls(), 18 + 28);
  EXPECT_EQ(Sounds("splash"), 2);
  EXPECT_EQ(Label(CountryLabel::CntryName).text, "Lake Ombra");
  EXPECT_TRUE(Label(CountryLabel::CntryName).visible);
  EXPECT_FALSE(Label(CountryLabel::DefendTot).visible);
  EXPECT_EQ(game.state.LastInspected, 1001);

  // Without explosions the water still sounds but throws nothing.
  game.state.Settings.Explosions = 0;
  for (Ball& b : game.fx.Balls) b.Enabled = 0;
  Left(4, 3);
  EXPECT_EQ(LiveBalls(), 0);
  EXPECT_EQ(Sounds("splash"), 3);
}

TEST_F(HumanInputTest, RightClickShowsTheViewersStrength) {
  // Two humans here: the player whose turn it is looks; player 1 reaches 3 from 2.
  Right(7, 1);
  EXPECT_TRUE(Label(CountryLabel::AttackTot).visible);
  EXPECT_NE(Label(CountryLabel::AttackTot).text, "----");
  const std::string p1Attack = Label(CountryLabel::AttackTot).text;

  // During the computer's turn only the defence is shown.
  game.state.Turn = 3;
  Right(7, 1);
  EXPECT_FALSE(Label(CountryLabel::AttackTxt).visible);
  EXPECT_FALSE(Label(CountryLabel::AttackTot).visible);
  EXPECT_TRUE(Label(CountryLabel::DefendTot).visible);

  // With exactly one human here, that human looks whoever's turn it is.
  Kinds({1, 2, 2});
  Right(7, 1);
  EXPECT_TRUE(Label(CountryLabel::AttackTot).visible);
  EXPECT_EQ(Label(CountryLabel::AttackTot).text, p1Attack);
}

TEST_F(HumanInputTest, RepeatedRightClickAlternatesBetweenTheCountryAndItsReach) {
  // 2 has a port on the lake: its land neighbours 1 and 3 and the lake shore 4, 5, 6, 7 light up.
  Right(4, 1);
  EXPECT_NE(FlashOf(2), 0);
  EXPECT_EQ(game.state.LastInspected, 2);

  Right(4, 1);
  std::set<int> flashing;
  for (int c = 1; c <= 8; ++c)
    if (FlashOf(c) != 0) flashing.insert(c);
  EXPECT_EQ(flashing, (std::set<int>{1, 3, 4, 5, 6, 7}));
  for (std::int32_t k = 1; k <= 4; ++k) EXPECT_EQ(FlashOf(2, k), 0);
  EXPECT_EQ(game.state.LastInspected, -2);

  Right(4, 1);
  EXPECT_NE(FlashOf(2), 0);
  EXPECT_EQ(game.state.LastInspected, 2);

  // Without a port only the land neighbours count: 1 touches 2 and 4, and the lake.
  StopAllFlashing(game);
  Right(1, 1);
  Right(1, 1);
  flashing.clear();
  for (int c = 1; c <= 8; ++c)
    if (FlashOf(c) != 0) flashing.insert(c);
  EXPECT_EQ(flashing, (std::set<int>{2, 4}));
}

}  // namespace
}  // namespace tumbra::testing
