// Attacks on the lake map: what the defender loses, who ends up owning what, the statistics,
// and the empire of a fallen HQ under every Conquer option.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "rules/combat.h"
#include "rules/strength.h"

namespace tumbra::testing {
namespace {

class CombatTest : public CombatFixture {};

// Player 1 attacks country 2 (7 troops, backed by 3 with 3 more, so D = 10) from country 1.
TEST_F(CombatTest, AttackKillsExactlyTheExcessOrTakesTheEmptiedCountry) {
  struct Case {
    std::int32_t attack;
    std::int32_t left;
    std::int32_t killed;
    int owner;
    std::int32_t overtaken;
  };
  const Case cases[] = {
      {12, 5, 2, 2, 0},   // keeps 5 of 7, loses 2
      {16, 1, 6, 2, 0},   // one troop left still holds
      {17, 0, 7, 1, 1},   // exactly emptied: taken
      {30, 0, 7, 1, 1},   // far more than needed kills only the 7 there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack);
    SetUp();
    Hold({{1, 1, c.attack}, {2, 2, 7}, {3, 2, 3}});
    game.stats = {};
    StrengthCalculation(game, 1, 2);
    ASSERT_EQ(game.state.Strength.AttackStrength, c.attack);
    ASSERT_EQ(game.state.Strength.DefendStrength, 10);
    ResolveAttack(game, 2, 1);
    EXPECT_EQ(map().TroopCount(2), c.left);
    EXPECT_EQ(map().Owner(2), c.owner);
    EXPECT_EQ(map().CountryColor(2), c.owner);
    EXPECT_EQ(game.stats.StatAttacked[1][2], 1);
    EXPECT_EQ(game.stats.StatKilled[1][2], c.killed);
    EXPECT_EQ(game.stats.StatOvertaken[1][2], c.overtaken);
    EXPECT_EQ(game.stats.StatDefeated[1][2], 0);
    EXPECT_EQ(player(2).PlayerTroops, 10 - c.killed);
    EXPECT_EQ(player(2).PlayerCountries, c.owner == 2 ? 2 : 1);
    EXPECT_EQ(player(1).PlayerCountries, c.owner == 1 ? 2 : 1);
    EXPECT_EQ(player(1).PlayerTroops, c.attack);  // attackers lose nothing
    EXPECT_EQ(LastSoundStem(), c.owner == 1 ? "mdexp" : "smexp");
  }
}

TEST_F(CombatTest, AttackNotAboveDefenceChangesNothing) {
  Hold({{1, 1, 5}, {2, 2, 0}});
  SetStrength(0, 0);
  ResolveAttack(game, 2, 1);
  EXPECT_EQ(map().Owner(2), 2);
  EXPECT_EQ(game.stats.StatAttacked[1][2], 0);
  EXPECT_TRUE(platform.soundsPlayed.empty());
}

TEST_F(CombatTest, AttackThrowsDebrisInTheDefendersColour) {
  Hold({{1, 1, 30}, {2, 2, 7}});
  StrengthCalculation(game, 1, 2);
  ResolveAttack(game, 2, 1);
  ASSERT_GT(AliveBalls(), 0);
  for (int i = 1; i <= kNumBalls; ++i)
    if (BallAt(i).Enabled) {
      EXPECT_EQ(BallAt(i).Color, 2) << i;
    }
}

TEST_F(CombatTest, HQThatKeepsTroopsDoesNotFall) {
  Hold({{1, 1, 12}, {2, 2, 7, kHQ}, {3, 2, 3}});
  StrengthCalculation(game, 1, 2);
  ResolveAttack(game, 2, 1);
  EXPECT_EQ(map().Owner(2), 2);
  EXPECT_EQ(map().CountryType(2), kHQ);
  EXPECT_EQ(player(2).PlayerCountries, 2);
  EXPECT_EQ(game.stats.StatDefeated[1][2], 0);
}

// Player 2's HQ is 2; it also owns 3 (4 troops), 5 (6 troops, port) and 8 (0 troops).
class HQFallTest : public CombatFixture {
 protected:
  void FellHQ(std::int16_t conquer) {
    game.state.Settings.Conquer = conquer;
    game.state.Settings.Ports = 1;
    Hold({{1, 1, 40}, {4, 1, 2}, {2, 2, 9, kHQ}, {3, 2, 4}, {5, 2, 6, kPort}, {8, 2, 0}});
    StrengthCalculation(game, 1, 2);
    ASSERT_EQ(game.state.Strength.DefendStrength, 16);  // 9 + 4 over land + Int(0.5 x 6) across
    ResolveAttack(game, 2, 1);
  }
};

TEST_F(HQFallTest, EveryConquerOptionDecidesTheEmpire) {
  struct Case {
    std::int16_t conquer;
    int owner;       // of 3, 5 and 8 afterwards
    bool troopsStay;
    bool portStays;
    std::int32_t overtaken;
  };
  const Case cases[] = {
      {1, 1, true, true, 4},    // the victor claims them all, and the port by Ports 1
      {2, 0, true, false, 1},   // neutral with their troops
      {3, 2, true, true, 1},    // loyal to the fallen player
      {4, 0, false, false, 1},  // eradicated
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.conquer);
    SetUp();
    game.stats = {};
    FellHQ(c.conquer);
    EXPECT_EQ(map().Owner(2), 1);
    EXPECT_EQ(map().TroopCount(2), 0);
    EXPECT_EQ(map().CountryType(2), 0);  // an ordinary country of the victor
    EXPECT_EQ(player(2).PlayerCountries, -1);
    EXPECT_EQ(player(2).PlayerTroops, 0);
    EXPECT_EQ(game.stats.StatDefeated[1][2], 1);
    EXPECT_EQ(game.stats.StatOvertaken[1][2], c.overtaken);
    EXPECT_EQ(game.stats.StatKilled[1][2], 9);
    const std::int32_t troops[] = {4, 6, 0};
    const int others[] = {3, 5, 8};
    for (int i = 0; i < 3; ++i) {
      const int x = others[i];
      EXPECT_EQ(map().Owner(x), c.owner) << x;
      EXPECT_EQ(map().CountryColor(x), c.owner == 0 ? 11 : c.owner) << x;
      EXPECT_EQ(map().TroopCount(x), c.troopsStay ? troops[i] : 0) << x;
    }
    EXPECT_EQ(HasPort(5), c.portStays);
    const bool claimed = c.owner == 1;
    EXPECT_EQ(player(1).PlayerCountries, claimed ? 6 : 3);
    EXPECT_EQ(player(1).PlayerTroops, 42 + (claimed ? 10 : 0));
    EXPECT_EQ(LastSoundStem(), "lgexp");
  }
}

// A loyal country of a fallen player is taken by emptying it; the fallen player stays out.
TEST_F(HQFallTest, LoyalCountryIsTakenByEmptyingIt) {
  FellHQ(3);
  map().TroopCount(2) = 40;  // the old HQ touches 3
  StrengthCalculation(game, 1, 3);
  EXPECT_EQ(game.state.Strength.DefendStrength, 10);  // loyal 5 still helps 3
  ResolveAttack(game, 3, 1);
  EXPECT_EQ(map().Owner(3), 1);
  EXPECT_EQ(player(2).PlayerCountries, -1);
  EXPECT_EQ(player(2).PlayerTroops, 0);
  EXPECT_EQ(player(1).PlayerCountries, 4);
  EXPECT_EQ(game.stats.StatOvertaken[1][2], 2);
}

// A fallen player cannot fall twice: an HQ bit left on one of its countries changes nothing.
TEST_F(HQFallTest, PlayerAlreadyOutHasNoHQToLose) {
  FellHQ(3);
  game.stats.StatDefeated[1][2] = -1;  // as a resignation leaves it
  game.state.Settings.Conquer = 4;     // a second fall would wipe out 5 and 8
  map().SetCountryType(3, kHQ);
  map().TroopCount(2) = 40;
  StrengthCalculation(game, 1, 3);
  ResolveAttack(game, 3, 1);
  EXPECT_EQ(map().Owner(3), 1);
  EXPECT_EQ(map().CountryType(3), 0);
  EXPECT_EQ(map().Owner(5), 2);
  EXPECT_EQ(map().TroopCount(5), 6);
  EXPECT_EQ(game.stats.StatDefeated[1][2], -1);
  EXPECT_EQ(LastSoundStem(), "mdexp");
}

// Chaos draws, for each remaining country in order: no troops below 0.4, then neutral below
// 0.5, and only when not neutral, the victor takes it below 0.5. With Ports 4 every change of
// hands draws once more, right when it happens. A generator stepped by hand must agree.
TEST_F(HQFallTest, ChaosDrawsInTheirOrder) {
  int neutral = 0, taken = 0, loyal = 0;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    SetUp();
    game.stats = {};
    game.rng.Seed(seed);
    Random hand(seed);
    game.state.Settings.Conquer = 5;
    game.state.Settings.Ports = 4;
    Hold({{1, 1, 40}, {2, 2, 9, kHQ}, {3, 2, 4}, {5, 2, 6, kPort}, {8, 2, 2}});
    StrengthCalculation(game, 1, 2);
    ResolveAttack(game, 2, 1);
    hand.Draw();  // the HQ changing hands
    std::int32_t overtaken = 1;
    const int others[] = {3, 5, 8};
    const std::int32_t troops[] = {4, 6, 2};
    for (int i = 0; i < 3; ++i) {
      const int x = others[i];
      const bool killed = hand.Draw() < 0.4;
      int owner = 2;
      if (hand.Draw() < 0.5) {
        owner = 0, ++neutral;
      } else if (hand.Draw() < 0.5) {
        owner = 1, ++taken, ++overtaken;
        hand.Draw();  // its change of hands
      } else {
        ++loyal;
      }
      EXPECT_EQ(map().Owner(x), owner) << x;
      EXPECT_EQ(map().TroopCount(x), killed ? 0 : troops[i]) << x;
      EXPECT_EQ(map().CountryType(x), 0) << x;
    }
    EXPECT_EQ(game.stats.StatOvertaken[1][2], overtaken);
    EXPECT_EQ(game.rng.Next(), hand.Next());
  }
  // The seeds reach every outcome.
  EXPECT_GT(neutral, 0);
  EXPECT_GT(taken, 0);
  EXPECT_GT(loyal, 0);
}

TEST_F(HQFallTest, ChaosOnAClientWaitsForTheHost) {
  game.state.NetRole = kNetClient;
  Random before = game.rng;
  FellHQ(5);
  EXPECT_EQ(map().Owner(5), 2);
  EXPECT_TRUE(HasPort(5));
  EXPECT_EQ(map().TroopCount(3), 4);
  EXPECT_EQ(game.rng.Next(), before.Next());
}

}  // namespace
}  // namespace tumbra::testing
