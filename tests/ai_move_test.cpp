// The computer's troop move: the amount, the choice of destination and source, and the show.
#include "ai/ai_move.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ai_fixture.h"
#include "fx/debris.h"

namespace tumbra::testing {
namespace {

struct AmountCase {
  const char* what;
  double td, ts;
  std::int32_t source, destination;
  bool hq;
  double share;
  double amount;
};

TEST(AIMoveAmount, ByTheThreatsOfTheTwoCountries) {
  const AmountCase cases[] = {
      {"r = 0.75: half of 40", 1.5, 0.5, 40, 10, false, 0.2, 20},
      {"r = 0.75 from a Stonewall HQ: a fifth of that", 1.5, 0.5, 40, 10, true, 0.2, 4},
      {"nobody reaches either: everything", 0, 0, 40, 10, false, 0.2, 40},
      {"everything, capped at 999", 0, 0, 40, 980, false, 0.2, 19},
      {"nobody reaches either, Paranoid's HQ", 0, 0, 40, 10, true, 0, 0},
      {"nobody reaches either, Stonewall's HQ", 0, 0, 40, 10, true, 0.2, 8},
      {"only the source threatened", 0, 2, 40, 10, false, 0.2, 0},
      {"equally threatened", 1, 1, 40, 10, false, 0.2, 0},
      {"the source more threatened", 1, 3, 40, 10, false, 0.2, 0},
      {"a share above 1 moves no more than the source holds", 0, 0, 40, 10, true, 3, 40},
      {"a share above 1 never overfills the destination", 0, 0, 40, 990, true, 3, 9},
      {"a negative share moves nothing", 0, 0, 40, 10, true, -1, 0},
      {"a huge share", 0, 0, 40, 10, true, 1e308, 40},
  };
  for (const AmountCase& c : cases)
    EXPECT_EQ(MoveAmount(c.td, c.ts, c.source, c.destination, c.hq, c.share), c.amount) << c.what;
}

class AIMoveTest : public AIFixture {};

// Player 1 holds 1 (40 troops) and 4 (empty); nobody else holds anything: 4 is the one
// destination with a source, 1 the one source, and with no threats anywhere everything moves.
TEST_F(AIMoveTest, WithNoThreatsAnywhereTheWholeSourceMoves) {
  Hold({{1, 1, 40}, {4, 1, 0}});
  AtTurn(1, 3);
  AIMove(game, 1, 3);
  EXPECT_EQ(Troops(1), 0);
  EXPECT_EQ(Troops(4), 40);
  EXPECT_EQ(game.state.MovingCount, 40);
  ASSERT_EQ(platform.soundsPlayed.size(), 2u);
  EXPECT_EQ(SoundsNamed("up1"), 1);
  EXPECT_EQ(SoundsNamed("dn1"), 1);
  EXPECT_EQ(player(1).PlayerTroops, 40);
}

TEST_F(AIMoveTest, TroopsLeaveFirstAndArriveAfterTheMarkersLand) {
  Hold({{1, 1, 40}, {4, 1, 0}});
  bool leftBeforeArriving = false, arrivedEarly = false;
  platform.onDoEvents = [&] {
    if (!DebrisSettled(game)) {
      leftBeforeArriving = leftBeforeArriving || (Troops(1) == 0 && Troops(4) == 0);
      arrivedEarly = arrivedEarly || Troops(4) == 40;
    }
    AnimateFrame(game);
  };
  AtTurn(1, 3);
  AIMove(game, 1, 3);
  EXPECT_TRUE(leftBeforeArriving);
  EXPECT_FALSE(arrivedEarly);
  EXPECT_EQ(Troops(4), 40);
}

TEST_F(AIMoveTest, OneTroopMovesWithItsOwnCount) {
  Hold({{1, 1, 1}, {4, 1, 0}});
  AtTurn(1, 3);
  AIMove(game, 1, 3);
  EXPECT_EQ(game.state.MovingCount, 1);
  EXPECT_EQ(Troops(4), 1);
}

TEST_F(AIMoveTest, MooseNeverMoves) {
  Personality(1, kMoose);
  Hold({{1, 1, 40}, {4, 1, 0}});
  AtTurn(1, 3);
  AIMove(game, 1, 3);
  EXPECT_EQ(Troops(1), 40);
  EXPECT_EQ(Troops(4), 0);
  // Every source scores 0: a pass with its sound.
  EXPECT_EQ(SoundsNamed("ladeda"), 1);
  EXPECT_EQ(SoundsNamed("up"), 0);
}

TEST_F(AIMoveTest, ACountryWithoutAnOwnSourceIsNeverTheDestination) {
  // 4's only neighbour of player 1 is empty; 8 is across nothing from 1.
  Hold({{1, 1, 0}, {4, 1, 0}, {8, 1, 30}});
  AtTurn(1, 3);
  AIMove(game, 1, 3);
  EXPECT_EQ(Troops(8), 30);
  EXPECT_EQ(SoundsNamed("ladeda"), 1);
}

TEST_F(AIMoveTest, AFullCountryIsOnlyEverTheSource) {
  Hold({{1, 1, 40}, {4, 1, 999}});
  AtTurn(1, 3);
  AIMove(game, 1, 3);
  // Everything may go, but only what fills 1 up to 999.
  EXPECT_EQ(Troops(1), 999);
  EXPECT_EQ(Troops(4), 40);
  Hold({{1, 1, 999}, {4, 1, 999}});
  AtTurn(1, 3);
  AIMove(game, 1, 3);
  EXPECT_EQ(Troops(1), 999);
  EXPECT_EQ(Troops(4), 999);
  EXPECT_EQ(SoundsNamed("ladeda"), 1);
}

TEST_F(AIMoveTest, AcrossTheLakeOnlyFromAPort) {
  // 6 and 2 share the lake but do not touch; 2 holds the troops.
  Hold({{2, 1, 30}, {6, 1, 0}});
  AtTurn(1, 3);
  AIMove(game, 1, 3);
  EXPECT_EQ(Troops(6), 0);
  Hold({{2, 1, 30, kPort}, {6, 1, 0}});
  AtTurn(1, 3);
  AIMove(game, 1, 3);
  EXPECT_EQ(Troops(6), 30);
}

TEST_F(AIMoveTest, AReplayedMoveNeverMakesTroops) {
  Hold({{1, 1, 10}, {4, 1, 995}});
  AtTurn(1, 3);
  PerformTroopMove(game, 1, 4, 500.7, 1);
  EXPECT_EQ(Troops(4), 999);
  EXPECT_EQ(Troops(1), 6);
  AtTurn(1, 3);
  PerformTroopMove(game, 1, 4, std::nan(""), 1);
  AtTurn(1, 3);
  PerformTroopMove(game, 1, 40, 3, 1);
  EXPECT_EQ(Troops(1), 6);
}

}  // namespace
}  // namespace tumbra::testing
