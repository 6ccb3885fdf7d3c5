// Troop caps, reinforcements, ports and changes of hands on the lake map.
#include <gtest/gtest.h>

#include <limits>

#include "combat_fixture.h"
#include "rules/combat.h"

namespace tumbra::testing {
namespace {

class CaptureTest : public CombatFixture {};

// The calls in this table go to AddTroops or RemoveTroops by the add flag, and a negative amount
// works in reverse: 10 + -30 stops at 0, and 999 - -5 stays at 999.
TEST_F(CaptureTest, TroopsStayWithinZeroAnd999) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t start, n;
    bool add;
    std::int32_t expected;
  };
  // The limits of int32 check amounts whose plain sum would not fit: 500 + kMax passes the type's
  // maximum, and kMin has no positive counterpart, yet 10 - kMin must still end at 999.
  const Case cases[] = {
      {10, 5, true, 15},    {990, 9, true, 999},   {990, 10, true, 999}, {500, kMax, true, 999},
      {10, -30, true, 0},   {10, 4, false, 6},     {10, 10, false, 0},   {10, 11, false, 0},
      {10, kMax, false, 0}, {10, kMin, false, 999}, {999, -5, false, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << (c.add ? " + " : " - ") << c.n);
    map().TroopCount(4) = c.start;
    (c.add ? AddTroops : RemoveTroops)(game, 4, c.n);
    EXPECT_EQ(map().TroopCount(4), c.expected);
  }
}

TEST_F(CaptureTest, CountriesOutsideTheMapAreLeftAlone) {
  Hold({{1, 1, 5, kPort}, {8, 2, 5}});
  for (std::int32_t bad : {0, -1, 9, 1000}) {
    AddTroops(game, bad, 5);
    RemoveTroops(game, bad, 5);
    PlaceReinforcements(game, bad, 1);
    BuildPort(game, bad);
    TakeCountry(game, bad, 1);
    TakeAsHQ(game, bad, 1);
    LoseCountry(game, bad);
    EXPECT_FALSE(IsCoastal(game, bad));
    SetStrength(50, 1);
    ResolveAttack(game, bad, 1);
  }
  // Country 8 exists, but 7 and 0 are no player slots, so both calls must leave it with player 2
  // and the counts as they were.
  TakeCountry(game, 8, 7);
  TakeCountry(game, 8, 0);
  EXPECT_EQ(map().Owner(8), 2);
  EXPECT_EQ(player(1).PlayerCountries, 1);
  EXPECT_EQ(player(1).PlayerTroops, 5);
  EXPECT_EQ(player(2).PlayerCountries, 1);
}

TEST_F(CaptureTest, ReinforcementsGrowWithCountriesAndStopAt999) {
  game.state.Settings.BonusTroops = 3;
  // Four countries at a bonus of 3 make 12 troops: country 1 goes from 10 to 22 and the total from
  // 1005 to 1017. Country 4 has room for 4 of its 12.
  Hold({{1, 1, 10}, {2, 1, 0}, {3, 1, 0}, {4, 1, 995}});
  PlaceReinforcements(game, 1, 1);
  EXPECT_EQ(map().TroopCount(1), 22);
  EXPECT_EQ(player(1).PlayerTroops, 1017);
  PlaceReinforcements(game, 4, 1);
  EXPECT_EQ(map().TroopCount(4), 999);
  EXPECT_EQ(player(1).PlayerTroops, 1021);  // only the four that fitted
}

TEST_F(CaptureTest, CoastalMeansTouchingWater) {
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(IsCoastal(game, c), c != 3 && c != 8) << c;
}

TEST_F(CaptureTest, BuildPortKeepsTheHQ) {
  Hold({{4, 1, 5, kHQ}});
  BuildPort(game, 4);
  EXPECT_EQ(map().CountryType(4), kHQ | kPort);
}

TEST_F(CaptureTest, TakingAndLosingMoveTheTotals) {
  Hold({{1, 1, 5}, {2, 2, 7}, {3, 2, 1}, {6, 0, 4}});
  // LoseCountry takes the country and its troops off the current owner's totals but leaves the
  // owner and the troops on the map, so it has to run before TakeCountry puts in the new owner.
  // Player 1 goes from 1 country and 5 troops to 2 and 12, then 3 and 16, and back to 2 and 12.
  LoseCountry(game, 2);
  TakeCountry(game, 2, 1);
  TakeCountry(game, 6, 1);  // annexed with its neutral troops
  LoseCountry(game, 6);     // owned by 1 now
  EXPECT_EQ(player(2).PlayerCountries, 1);
  EXPECT_EQ(player(2).PlayerTroops, 1);
  EXPECT_EQ(player(1).PlayerCountries, 2);
  EXPECT_EQ(player(1).PlayerTroops, 12);
  EXPECT_EQ(map().Owner(6), 1);
  EXPECT_EQ(map().CountryColor(6), 1);
  EXPECT_EQ(map().TroopCount(6), 4);
}

TEST_F(CaptureTest, TakeAsHQSetsTheHQAndTakingClearsIt) {
  Hold({{5, 0, 8, kPort}});
  game.state.Settings.Ports = 1;
  TakeAsHQ(game, 5, 3);
  EXPECT_EQ(map().CountryType(5), kHQ | kPort);
  EXPECT_EQ(player(3).PlayerCountries, 1);
  EXPECT_EQ(player(3).PlayerTroops, 8);
  TakeCountry(game, 5, 1);
  EXPECT_EQ(map().CountryType(5), kPort);
}

// Ports 3 keeps the port unless the defence was nothing or the attack more than four times it.
TEST_F(CaptureTest, PortsOptionDecidesTheTakenPort) {
  struct Case {
    std::int16_t ports;
    std::int32_t attack, defend;
    bool kept;
  };
  // 40 against 10 is exactly four times and keeps the port, while 41 is over and loses it. Ports 1
  // keeps it even at 50 to 1, and Ports 2 loses it at 11 to 10.
  const Case cases[] = {
      {1, 50, 1, true},   {2, 11, 10, false}, {3, 40, 10, true}, {3, 41, 10, false},
      {3, 11, 10, true},  {3, 5, 0, false},   {3, 4, 1, true},   {3, 5, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Ports " << c.ports << " " << c.attack << ":" << c.defend);
    Hold({{5, 2, 0, kPort}});
    game.state.Settings.Ports = c.ports;
    SetStrength(c.attack, c.defend);
    TakeCountry(game, 5, 1);
    EXPECT_EQ(HasPort(5), c.kept);
  }
}

// Ports 4 draws once at every change of hands, port or not, and destroys below 0.5.
TEST_F(CaptureTest, RandomlyDestroyedPortsDrawAtEveryChangeOfHands) {
  game.state.Settings.Ports = 4;
  bool seenKept = false, seenDestroyed = false;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    game.rng.Seed(seed);
    // A second generator with the same seed is stepped by hand, one draw for each change of hands,
    // to foretell the third draw, which decides the port in country 5.
    Random hand(seed);
    Hold({{1, 0, 3}, {2, 0, 3}, {5, 2, 0, kPort}});
    TakeAsHQ(game, 1, 1);        // the HQ choice
    hand.Draw();
    TakeCountry(game, 2, 1);     // an annexation, no port
    hand.Draw();
    TakeCountry(game, 5, 1);     // a capture with a port
    const bool kept = !(hand.Draw() < 0.5);
    EXPECT_EQ(HasPort(5), kept);
    EXPECT_EQ(map().CountryType(1), kHQ);
    (kept ? seenKept : seenDestroyed) = true;
    // Equal next numbers show that the game made exactly three draws; a skipped or extra one would
    // leave the generators out of step.
    EXPECT_EQ(game.rng.Next(), hand.Next());
  }
  EXPECT_TRUE(seenKept);
  EXPECT_TRUE(seenDestroyed);
}

TEST_F(CaptureTest, RandomlyDestroyedPortsOnAClientAreKeptWithoutADraw) {
  game.state.Settings.Ports = 4;
  game.state.NetRole = kNetClient;
  // This copy is taken before the capture, so equal next numbers at the end prove that the client
  // drew nothing.
  Random before = game.rng;
  Hold({{5, 2, 0, kPort}});
  TakeCountry(game, 5, 1);
  EXPECT_TRUE(HasPort(5));
  EXPECT_EQ(game.rng.Next(), before.Next());
}

}  // namespace
}  // namespace tumbra::testing
