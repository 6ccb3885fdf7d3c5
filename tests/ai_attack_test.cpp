// The computer's attacks, annexations and ports, and the grudges attacks leave.
#include "ai/ai_attack.h"

#include <gtest/gtest.h>

#include "ai_fixture.h"

namespace tumbra::testing {
namespace {

class AIAttackTest : public AIFixture {
 protected:
  void AllPairs(std::int16_t value) {
    for (auto& row : game.state.PairFactor) row.fill(value);
  }
  std::int16_t PF(int a, int v) const { return game.state.PairFactor[a][v]; }
};

TEST_F(AIAttackTest, PairFactorAfterAnAttackWithTheStonewallSet) {
  SetDefaultPersonality(game);
  AllPairs(1);
  UpdatePairFactor(game, 2, 4);
  EXPECT_EQ(PF(4, 2), 12);
  EXPECT_EQ(PF(2, 4), 1);                                  // 1 - 3, raised to 1
  for (int i : {1, 3, 5, 6}) EXPECT_EQ(PF(i, 2), 1) << i;  // 1 - 7, raised to 1
  EXPECT_EQ(PF(4, 1), 1);

  AllPairs(50);
  UpdatePairFactor(game, 2, 4);
  EXPECT_EQ(PF(4, 2), 61);
  EXPECT_EQ(PF(2, 4), 47);
  for (int i : {1, 3, 5, 6}) EXPECT_EQ(PF(i, 2), 43) << i;
  EXPECT_EQ(PF(2, 1), 50);

  AllPairs(95);
  UpdatePairFactor(game, 2, 4);
  EXPECT_EQ(PF(4, 2), 100);
}

TEST_F(AIAttackTest, PairFactorRoundsHalvesToEvenAndStaysInRange) {
  game.ai.ActiveParams[GrudgeVictim] = 0.5;
  game.ai.ActiveParams[GrudgeAttacker] = 1.5;
  game.ai.ActiveParams[GrudgeBystander] = 1e300;
  AllPairs(2);
  UpdatePairFactor(game, 1, 3);
  EXPECT_EQ(PF(3, 1), 2);  // 2.5 -> 2
  EXPECT_EQ(PF(1, 3), 4);  // 3.5 -> 4
  EXPECT_EQ(PF(2, 1), 100);
  game.ai.ActiveParams[GrudgeBystander] = -1e300;
  UpdatePairFactor(game, 1, 3);
  EXPECT_EQ(PF(5, 1), 1);
}

TEST_F(AIAttackTest, AnEqualStrengthIsNeverAttackedOneMoreIs) {
  struct Case {
    std::int32_t attackers;
    bool attacked;
  };
  for (const Case c : {Case{10, false}, Case{11, true}}) {
    // 1 (player 1) against 2 (player 2, 10 troops); 3 keeps 2 company but adds no strength.
    Hold({{1, 1, c.attackers, kPort},
          {2, 2, 10},
          {3, 2, 0},
          {4, 2, 50},
          {5, 2, 50},
          {6, 2, 50},
          {7, 2, 50},
          {8, 2, 50}});
    AtTurn(1, 2);
    AIAttack(game, 1, 2);
    EXPECT_EQ(Troops(2), c.attacked ? 9 : 10) << c.attackers;
    EXPECT_EQ(game.ai.LastAttackTarget, c.attacked ? 2 : 0);
    if (!c.attacked) {
      EXPECT_EQ(Score(2), kNeverChoose);
      EXPECT_EQ(SoundsNamed("ladeda"), 1);  // nothing else scores above 0: a pass
    }
  }
}

TEST_F(AIAttackTest, AnEmptyTargetScoresItsOwnTerm) {
  // 1 (player 1, 10 troops) reaches 2 (player 2) over land; 8, player 2's too, does not help it.
  Hold({{1, 1, 10, kPort}, {2, 2, 0}, {8, 2, 40}});
  AtTurn(1, 2);
  AIAttack(game, 1, 2);
  // 1 + 9, then 200 + 1000 x 0/10, then 15 x PairFactor 1.
  EXPECT_FLOAT_EQ(Score(2), 10.0f + 200.0f + 15.0f);
  EXPECT_EQ(map().Owner(2), 1);
  EXPECT_EQ(SoundsNamed("mdexp"), 1);

  Hold({{1, 1, 10, kPort}, {2, 2, 5, kHQ}, {8, 2, 40}});
  game.state.PairFactor[1][2] = 7;
  AtTurn(1, 2);
  AIAttack(game, 1, 2);
  // A = 10, D = 5: 10 + 1 x 10/15, then 200 + 1000 x 5/15, the HQ 900, 15 x 7.
  EXPECT_FLOAT_EQ(Score(2), static_cast<float>(10 + 10.0 / 15 + 200 + 1000.0 * 5 / 15 + 900 + 105));
}

TEST_F(AIAttackTest, UnreachableCountriesAreNeverChosen) {
  // 8 is empty and player 2's, but 1 has no port and 8 is not on the lake anyway.
  Hold({{1, 1, 50}, {8, 2, 0}, {2, 2, 60}, {4, 2, 60}});
  AtTurn(1, 2);
  AIAttack(game, 1, 2);
  EXPECT_EQ(Score(8), kNeverChoose);
  EXPECT_EQ(CountryReach(game, 8, 1), 0);
  EXPECT_EQ(map().Owner(8), 2);
}

TEST_F(AIAttackTest, CountryReachOverLandAndFromAPort) {
  Hold({{1, 1, 5}, {3, 2, 5}, {5, 2, 5}});
  EXPECT_EQ(CountryReach(game, 1, 1), -1);
  EXPECT_EQ(CountryReach(game, 2, 1), 1);
  EXPECT_EQ(CountryReach(game, 5, 1), 0);  // across the lake, but 1 has no port
  Hold({{1, 1, 5, kPort}});
  EXPECT_EQ(CountryReach(game, 5, 1), 2);
  EXPECT_EQ(CountryReach(game, 3, 1), 0);  // 3 is not on the lake
  EXPECT_EQ(CountryReach(game, 3, 2), -1);
}

TEST_F(AIAttackTest, AnAnnexIsUnsafeWhenAnotherPlayerCouldTakeItBack) {
  // 4 (3 troops, unoccupied) lies between 1 (player 1, 5 troops) and 6 (player 2, 20 troops).
  Hold({{1, 1, 5, kPort}, {4, 0, 3}, {6, 2, 20}, {2, 2, 90}});
  AtTurn(1, 2);
  AIAttack(game, 1, 2);
  // Held there: 3 + 5 = 8; player 2 could bring 3 x 2 + 20.
  EXPECT_FLOAT_EQ(Score(4), 1 + 2 * 3);

  // Player 2 out of the game never makes it unsafe: (3 + 0.1) x 10 + 1 x 3.
  Hold({{1, 1, 5, kPort}, {4, 0, 3}, {6, 2, 20}, {2, 2, 90}});
  game.state.Players[2].PlayerCountries = -1;
  AtTurn(1, 2);
  AIAttack(game, 1, 2);
  EXPECT_FLOAT_EQ(Score(4), 34.0f);
}

TEST_F(AIAttackTest, PortsOnlyForCoastalCountriesWithoutOne) {
  // 3 is inland, 1 has a port already, 2 is coastal without one. Nothing of anyone's with
  // troops lies across the lake: 2 scores exactly 1.
  Hold({{1, 1, 5, kPort},
        {2, 1, 5},
        {3, 1, 5},
        {5, 2, 90},
        {4, 2, 90},
        {8, 2, 90},
        {6, 0, 0},
        {7, 0, 0}});
  AtTurn(1, 2);
  AIAttack(game, 1, 2);
  EXPECT_EQ(Score(1), 0.0f);
  EXPECT_EQ(Score(3), 0.0f);
  // 5 is player 2's and across the lake from 2: the port is worth its terms.
  // 0.5 x 10 + 1 x 5 / (5 - 3).
  EXPECT_FLOAT_EQ(Score(2), 5.0f + 2.5f);
  EXPECT_TRUE(HasPort(2));
  EXPECT_EQ(SoundsNamed("port"), 1);

  Hold({{1, 1, 5, kPort},
        {2, 1, 5},
        {3, 1, 5},
        {5, 1, 90},
        {4, 1, 90},
        {8, 1, 90},
        {6, 0, 0},
        {7, 0, 0}});
  AtTurn(1, 2);
  AIAttack(game, 1, 2);
  EXPECT_EQ(Score(2), 1.0f);
}

TEST_F(AIAttackTest, NoShipsTurnsThePortStepIntoAFailedStep) {
  game.state.Settings.Ships = 5;  // 5 - Ships = 0
  Hold({{1, 1, 5, kPort}, {2, 1, 5}, {3, 1, 5}, {5, 2, 90}, {4, 2, 90}, {8, 2, 90}});
  AtTurn(1, 2);
  AIAttack(game, 1, 2);
  EXPECT_EQ(Score(2), 0.0f);
}

TEST_F(AIAttackTest, AWeakerAttackIsNeverCarriedOut) {
  Hold({{1, 1, 5}, {2, 2, 30}});
  AtTurn(1, 2);
  PerformAttackAction(game, 2, 1);
  EXPECT_EQ(Troops(2), 30);
  EXPECT_EQ(PF(2, 1), 1);
  EXPECT_EQ(game.ai.LastAttackTarget, 0);
}

TEST_F(AIAttackTest, PerformAttackActionAnnexesWithItsFanfare) {
  Hold({{1, 1, 5}, {2, 0, 7}});
  AtTurn(1, 2);
  PerformAttackAction(game, 2, 1);
  EXPECT_EQ(map().Owner(2), 1);
  EXPECT_EQ(player(1).PlayerCountries, 2);
  EXPECT_EQ(player(1).PlayerTroops, 12);
  EXPECT_EQ(SoundsNamed("fanfare1"), 1);
}

}  // namespace
}  // namespace tumbra::testing
