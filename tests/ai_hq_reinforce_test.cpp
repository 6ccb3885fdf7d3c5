// The computer's HQ choice and its reinforcements.
#include <gtest/gtest.h>

#include "ai/ai_attack.h"
#include "ai/ai_hq.h"
#include "ai/ai_reinforce.h"
#include "ai_fixture.h"

namespace tumbra::testing {
namespace {

class AIHQ : public AIFixture {
 protected:
  // Country 1 is the one cell at column 3, row 4 of a 20 x 12 map; 2 lies above it and 3
  // below, touching only 1 and each other.
  void UseThreeCountries() {
    std::vector<std::string> rows(12, std::string(20, '3'));
    for (int r = 0; r < 3; ++r) rows[r] = std::string(20, '2');
    rows[3] = "221" + std::string(17, '3');
    UseWorld(rows);
    ASSERT_EQ(map().DigitCoords(1, 1), 3);
    ASSERT_EQ(map().DigitCoords(1, 2), 4);
  }
};

TEST_F(AIHQ, TheWorkedExampleScores41Point3) {
  UseThreeCountries();
  Hold({{1, 0, 10}, {2, 0, 5}, {3, 0, 5}});
  AtTurn(1, 1);
  AIChooseHQ(game, true, 1, 1);
  // 3 x 10 + 2 x (1 x 5 + 1) - 0.1 x (3 + 4).
  EXPECT_FLOAT_EQ(Score(1), 41.3f);
}

TEST_F(AIHQ, OccupiedNeighboursCountByTheInitialTroops) {
  UseThreeCountries();
  Hold({{1, 0, 10}, {2, 2, 5}, {3, 0, 5}});
  game.state.Settings.InitTroopCt = 2;
  AtTurn(1, 1);
  AIChooseHQ(game, true, 1, 1);
  // 30, then 2 is occupied: 4^2 x -10; 3 is unoccupied: 5 + 1; its other neighbour 2 touches 1.
  EXPECT_FLOAT_EQ(Score(1), static_cast<float>(30 - 160 + 6 - 0.7));
  EXPECT_EQ(Score(2), kNeverChoose);
}

TEST_F(AIHQ, ImmediateTakesTheBestAtOnceWithoutShow) {
  Hold({{1, 0, 3}, {6, 0, 40}, {8, 0, 2}});
  game.state.Players[2].PlayerKind = kKindHuman;  // a human's HQ is chosen with the default set
  AtTurn(2, 1);
  AIChooseHQ(game, true, 2, 1);
  EXPECT_EQ(map().Owner(6), 2);
  EXPECT_EQ(map().CountryType(6) & kHQ, kHQ);
  EXPECT_EQ(player(2).PlayerCountries, 1);
  EXPECT_TRUE(platform.soundsPlayed.empty());
  EXPECT_EQ(AliveBalls(), 0);
}

TEST_F(AIHQ, ShownChoiceMarksWaitsAndPlaysTheFanfare) {
  Hold({{1, 0, 3}, {6, 0, 40}});
  int markersSeen = 0;
  platform.onDoEvents = [&] {
    markersSeen += AliveBalls() > 0 && map().Owner(6) == 0;
    AnimateFrame(game);
  };
  AtTurn(3, 1);
  AIChooseHQ(game, false, 3, 1);
  EXPECT_GT(markersSeen, 0);  // the marker flew before the country was taken
  EXPECT_EQ(map().Owner(6), 3);
  EXPECT_EQ(map().CountryType(6) & kHQ, kHQ);
  EXPECT_EQ(SoundsNamed("fanfare3"), 1);
}

TEST_F(AIHQ, NeverTakesAnOccupiedCountryWhileOneIsFree) {
  // Weights that push the free country below the mark of the occupied ones.
  WriteBytes(folder.File("Custom1.AI"),
             "Sinker\r\nTieBreakChance = 0\r\nG = 0\r\nHQOwnTroops = -1e9\r\n");
  Personality(1, kFirstCustom);
  Hold({{1, 2, 5, kHQ},
        {2, 3, 5, kHQ},
        {3, 2, 1},
        {4, 3, 1},
        {5, 2, 1},
        {6, 0, 10},
        {7, 3, 1},
        {8, 2, 1}});
  game.ai.BestCountry = 2;  // what an earlier decision left
  AtTurn(1, 1);
  AIChooseHQ(game, false, 1, 1);
  EXPECT_EQ(map().Owner(6), 1);
  EXPECT_EQ(map().Owner(2), 3);
  EXPECT_EQ(map().CountryType(2) & kHQ, kHQ);
}

TEST_F(AIHQ, NothingIsTakenWhenEveryCountryIsOccupied) {
  Hold({{1, 2, 5, kHQ},
        {2, 3, 5, kHQ},
        {3, 2, 1},
        {4, 3, 1},
        {5, 2, 1},
        {6, 2, 1},
        {7, 3, 1},
        {8, 2, 1}});
  AtTurn(1, 1);
  AIChooseHQ(game, true, 1, 1);
  EXPECT_EQ(player(1).PlayerCountries, 0);
  EXPECT_EQ(map().Owner(2), 3);
}

TEST_F(AIHQ, ACellThatIsNoCountryInANeighbourListIsPassedOver) {
  // A damaged map: the '-' cell between 1 and 2 stands in every neighbour list around it.
  UseWorld({"111-222", "111a222", "333a444"});
  bool damaged = false;
  for (int k = 1; k <= Map::MaxNeighbors; ++k) damaged = damaged || map().Neighbors(1, k) < 0;
  ASSERT_TRUE(damaged);
  Hold({{1, 0, 5}, {2, 0, 6}, {3, 2, 7, kHQ}, {4, 0, 0}});
  AtTurn(1, 1);
  AIChooseHQ(game, true, 1, 1);
  // 2 with the most troops and no occupied neighbour is the site.
  EXPECT_EQ(map().Owner(2), 1);
  EXPECT_EQ(CountryReach(game, 4, 1), 1);
  EXPECT_EQ(CountryReach(game, 1, 1), 0);
  AtTurn(1, 2);
  AIAttack(game, 1, 2);
  EXPECT_EQ(map().Owner(4), 1);  // annexed: nothing of player 2 can reach it
}

class AIReinforceTest : public AIFixture {};

// Player 1 holds 3 (5 troops) and 8 (empty); player 2 holds 2 (15 troops) next to 3. Player 2
// outnumbers 3 by 10, so 3 is covered when R = 2 x BonusTroops reaches 10.
TEST_F(AIReinforceTest, ThreatsCoveredWhenRReachesTheDifference) {
  struct Case {
    int bonus;
    double expected3;
  };
  const Case cases[] = {
      // R = 10 = A - D: covered, 200 x 15/30; target 2 stays unbeatable (R + A = D): far,
      // 250 x 15/30; the empty neutral 5 is beatable already: 50.
      {5, 100.0 + 125.0 + 50.0},
      // R = 8: uncovered, 50 x 13/28; far, 250 x 13/28; 50.
      {4, 50.0 * 13 / 28 + 250.0 * 13 / 28 + 50.0},
      // R = 12: covered, 200 x 17/32; R + A beats D: near, 300 x 17/32; 50.
      {6, 200.0 * 17 / 32 + 300.0 * 17 / 32 + 50.0},
  };
  for (const Case& c : cases) {
    Hold({{3, 1, 5}, {8, 1, 0}, {2, 2, 15}});
    game.state.Settings.BonusTroops = static_cast<std::int16_t>(c.bonus);
    AtTurn(1, 1);
    AIReinforce(game, 1, 1);
    EXPECT_FLOAT_EQ(Score(3), static_cast<float>(c.expected3)) << "bonus " << c.bonus;
    // 8 reaches only the empty 5 (beatable) and 7 (no strength against it: nothing).
    EXPECT_FLOAT_EQ(Score(8), 50.0f);
    EXPECT_EQ(Score(2), kNeverChoose);
    EXPECT_EQ(Troops(3), 5 + 2 * c.bonus);
    EXPECT_EQ(SoundsNamed("dn1"), 1);
    platform.soundsPlayed.clear();
  }
}

TEST_F(AIReinforceTest, APortFacingNoOtherPlayerScoresExactlyOne) {
  // 1 is player 1's HQ and port, threatened over land by 2; nothing of player 2's lies on the lake.
  Hold({{1, 1, 5, kHQ | kPort}, {2, 2, 40}, {5, 0, 9}});
  AtTurn(1, 1);
  AIReinforce(game, 1, 1);
  EXPECT_EQ(Score(1), 1.0f);
  EXPECT_EQ(Troops(1), 5 + 3);
  // With player 2 across the lake the threat counts.
  Hold({{1, 1, 5, kHQ | kPort}, {2, 2, 40}, {5, 2, 9}});
  AtTurn(1, 1);
  AIReinforce(game, 1, 1);
  EXPECT_GT(Score(1), 100.0f);
}

TEST_F(AIReinforceTest, FullCountriesAreNeverChosen) {
  Hold({{3, 1, 999}, {8, 1, 5}, {2, 2, 900}});
  AtTurn(1, 1);
  AIReinforce(game, 1, 1);
  EXPECT_EQ(Score(3), kNeverChoose);
  EXPECT_EQ(Troops(8), 5 + 6);
  EXPECT_EQ(Troops(3), 999);

  // Every country full: the player passes.
  Hold({{3, 1, 999}, {8, 1, 999}, {2, 2, 900}});
  platform.soundsPlayed.clear();
  AtTurn(1, 1);
  AIReinforce(game, 1, 1);
  EXPECT_EQ(SoundsNamed("ladeda"), 1);
  EXPECT_EQ(SoundsNamed("dn"), 0);
  EXPECT_EQ(player(1).PlayerTroops, 999 * 2);
}

TEST_F(AIReinforceTest, PlayerTroopsFollowThePlacement) {
  Hold({{3, 1, 990}, {8, 1, 995}, {2, 2, 10}});
  game.state.Settings.BonusTroops = 5;
  AtTurn(1, 1);
  AIReinforce(game, 1, 1);
  // Ten troops were due; only what fits below 999 arrives.
  EXPECT_EQ(Troops(3) + Troops(8), 990 + 995 + (Troops(3) == 999 ? 9 : 4));
  EXPECT_EQ(player(1).PlayerTroops, Troops(3) + Troops(8));
}

}  // namespace
}  // namespace tumbra::testing
