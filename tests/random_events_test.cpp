// Random events: when luck may strike and for whom, what each event needs and does, its news,
// its fireworks, and the game waiting while they fly.
#include <gtest/gtest.h>

#include <string>

#include "app/game_loop.h"
#include "base/country_type.h"
#include "fx/debris.h"
#include "rules/random_events.h"
#include "rules/scores.h"
#include "rules/turn_engine.h"
#include "turn_fixture.h"

namespace tumbra::testing {
namespace {

// Records the event fireworks.
struct MarkerLog : Presentation {
  // Both counts run on through a whole test and are not reset between events, so a check on them
  // covers every event applied so far.
  int big = 0, small = 0;
  std::string oopsie;
  // Starts true so that no test waits by accident; a test sets it to false to play fireworks that
  // are still in the air.
  bool settled = true;
  void EventMarker(std::int32_t, bool isBig, int) override { ++(isBig ? big : small); }
  void Oopsie(const std::string& text) override { oopsie = text; }
  bool DebrisSettled() const override { return settled; }
};

class RandomEventsTest : public TurnFixture {
 protected:
  MarkerLog shown;
  void SetUp() override {
    TurnFixture::SetUp();
    StartOnWorld({2, 2, 0, 0, 0, 0}, {{1, 1}, {9, 2}});
    game.show = &shown;
    game.state.Settings.InitTroopCt = 3;  // K = 75
    // Strips every type bit except the one of value 2, so that a port found later in a test was
    // built by the event under test and not by the setup.
    for (int c = 1; c <= 9; ++c) game.map->SetCountryType(c, game.map->CountryType(c) & 2);
  }
  // How many draws the generator made since `before`.
  int DrawsSince(Random before) {
    // Advances its own copy of the old generator until the state matches the game's, which leaves
    // the game's sequence untouched. Comparing before stepping makes an unused generator give 0.
    // The search covers up to 999 draws, and -1 means no match was found among them.
    for (int n = 0; n < 1000; ++n) {
      if (before.GetState() == game.rng.GetState()) return n;
      before.Next();
    }
    return -1;
  }
};

TEST_F(RandomEventsTest, EachEventNeedsWhatItGivesAndDoesExactlyThat) {
  struct Case {
    const char* what;
    int event;
    std::vector<std::pair<int, std::int32_t>> mine;  // player 1's countries and troops
    bool fits;
    std::vector<std::pair<int, std::int32_t>> after;  // troops afterwards
  };
  // K is 75 here. Colonists need the sum to stay below 999: 923 + 75 = 998 fits, 924 + 75 = 999
  // does not. The HQ is capped instead: 990 + 75 would be 1065, so it stops at 999. A boom adds a
  // quarter and drops the fraction: 799 becomes 998.75, kept as 998, while 800 would reach 1000
  // and is left alone.
  const Case cases[] = {
      {"75 colonists land below 924", 3, {{1, 923}}, true, {{1, 998}}},
      {"no room for colonists at 924", 3, {{1, 924}}, false, {{1, 924}}},
      {"an HQ of 990 without a port takes 9", 4, {{1, 990}}, true, {{1, 999}}},
      {"a boom: 4 to 5, 100 to 125, 3 stays, 799 to 998, 800 stays", 5,
       {{1, 4}, {2, 100}, {4, 3}, {5, 799}, {7, 800}}, true,
       {{1, 5}, {2, 125}, {4, 3}, {5, 998}, {7, 800}}},
      {"no boom for countries of 3 or fewer", 5, {{1, 3}}, false, {{1, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Wipes what the previous row left behind. Country 9 is skipped, so player 2 keeps its land
    // and stays in the game.
    for (int country = 1; country <= 8; ++country) Give(country, 0, 10);
    for (const auto& [country, troops] : c.mine) Give(country, 1, troops);
    game.map->SetCountryType(1, kHQBit);
    // The totals are recomputed after the deal, so the figure read next is a true baseline for the
    // troops the event adds.
    CalculateTotals(game);
    const std::int32_t total = game.state.Players[1].PlayerTroops;
    // EventFits writes the country it chose here, and ApplyRandomEvent must be given that same
    // value.
    std::int32_t country = -1;
    ASSERT_EQ(EventFits(game, 1, c.event, country), c.fits);
    if (!c.fits) continue;
    ApplyRandomEvent(game, 1, c.event, country, 1);
    // The gain is the sum of the troops afterwards less the sum before, which works because both
    // lists name the same countries. For the boom that is 1931 - 1706 = 225, and the player's
    // total must grow by exactly as much.
    std::int32_t added = 0;
    for (const auto& [k, troops] : c.after) {
      EXPECT_EQ(game.map->TroopCount(k), troops) << "country " << k;
      added += troops;
    }
    for (const auto& [k, troops] : c.mine) added -= troops;
    EXPECT_EQ(game.state.Players[1].PlayerTroops, total + added) << "the total follows";
    EXPECT_NE(shown.oopsie.find("Player 1"), std::string::npos);
  }
}

TEST_F(RandomEventsTest, TheHQBoostGivesItsPortAndTheCoastGuardPortsEveryCoast) {
  // Player 1 holds 1 (HQ, inland), 2 and 5 (on the lake), 4 (inland).
  for (int c : {2, 4, 5}) Give(c, 1, 10);
  // Near the cap on purpose: the boost of 75 has room for only 9, so both the port and the
  // clipping to 999 show in one event.
  game.map->TroopCount(1) = 990;
  CalculateTotals(game);
  std::int32_t hq = 0;
  ASSERT_TRUE(EventFits(game, 1, kEventHQBoost, hq));
  EXPECT_EQ(hq, 1);
  ApplyRandomEvent(game, 1, kEventHQBoost, hq, 2);
  EXPECT_TRUE(HasPortBit(game.map->CountryType(1)));
  EXPECT_EQ(game.map->TroopCount(1), 999);
  EXPECT_EQ(shown.big, 1);
  // With its port and 999 troops the HQ is no longer helped.
  EXPECT_FALSE(EventFits(game, 1, kEventHQBoost, hq));

  // The coast guard has no single target, so EventFits must overwrite the -1 with 0.
  std::int32_t none = -1;
  ASSERT_TRUE(EventFits(game, 1, kEventCoastGuard, none));
  EXPECT_EQ(none, 0);
  ApplyRandomEvent(game, 1, kEventCoastGuard, 0, 1);
  EXPECT_TRUE(HasPortBit(game.map->CountryType(2)));
  EXPECT_TRUE(HasPortBit(game.map->CountryType(5)));
  EXPECT_FALSE(HasPortBit(game.map->CountryType(4))) << "inland";
  EXPECT_FALSE(HasPortBit(game.map->CountryType(8))) << "not the player's";
  // One small marker for each port built, on countries 2 and 5; the inland countries get none.
  EXPECT_EQ(shown.small, 2);
  EXPECT_FALSE(EventFits(game, 1, kEventCoastGuard, none)) << "every coast has its port";
}

TEST_F(RandomEventsTest, ABonusCountryIsANeutralOneAndAFullMapGivesNoneAfter150Picks) {
  Give(5, 0, 33);
  game.map->CountryName(5) = "Vell";
  CalculateTotals(game);
  std::int32_t country = 0;
  ASSERT_TRUE(EventFits(game, 1, kEventBonusCountry, country));
  EXPECT_EQ(game.map->Owner(country), 0);
  // The pick is random, so whichever country came up is given the same troops and name. The checks
  // below then hold for any pick.
  Give(country, 0, 33);
  game.map->CountryName(country) = "Vell";
  const std::int32_t before = game.state.Players[1].PlayerTroops;
  ApplyRandomEvent(game, 1, kEventBonusCountry, country, 2);
  EXPECT_EQ(game.map->Owner(country), 1);
  EXPECT_EQ(game.state.Players[1].PlayerTroops, before + 33) << "it joins with its troops";
  EXPECT_EQ(shown.oopsie, " The natives of Vell have sworn allegiance to Player 1!");

  // With no neutral country left every pick must fail, which forces the search to run to its
  // limit. One draw per pick makes the 150 picks countable.
  for (int c = 1; c <= 9; ++c)
    if (game.map->Owner(c) == 0) Give(c, 2, 1);
  CalculateTotals(game);
  const Random rng = game.rng;
  EXPECT_FALSE(EventFits(game, 1, kEventBonusCountry, country));
  EXPECT_EQ(DrawsSince(rng), 150);
}

TEST_F(RandomEventsTest, NoEventWhenOffBeforeTheSeventhRoundOrForTheLeader) {
  Give(2, 1, 50);
  Give(8, 2, 5);
  CalculateTotals(game);
  GameState& s = game.state;
  s.AppState = kAppPlaying;
  struct Case {
    const char* what;
    std::int16_t events;
    std::int32_t round;
    int player;
    bool draws;
  };
  // TurnCounter counts from 0, so 5 is the sixth round and 6 the seventh. Each of the first three
  // rows has one reason to refuse, and the last row has none.
  const Case cases[] = {
      {"events off", kEventsOff, 20, 2, false},
      {"the sixth round", kEventsFrequent, 5, 2, false},
      {"the leader", kEventsFrequent, 20, 1, false},
      {"the last player from the seventh round on", kEventsFrequent, 6, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.Settings.Events = c.events;
    s.TurnCounter = c.round;
    // Turn holds the slot that is just finishing: 6 wraps round to player 1, and 1 leads on to
    // player 2.
    s.Turn = static_cast<std::int16_t>(c.player == 1 ? 6 : 1);
    s.Flags.EventCheckedThisTurn = false;
    const Random rng = game.rng;
    if (c.player == 2) s.Turn = 1;
    NextTurn(game);  // slot 2 or, from slot 6, slot 1 begins its turn
    // Only whether the generator was used is compared. A draw means the chance was tried, not that
    // an event came of it.
    EXPECT_EQ(DrawsSince(rng) > 0, c.draws);
  }
}

TEST_F(RandomEventsTest, EqualLeadersAreBothLeftAlone) {
  Give(2, 1, 40);
  Give(8, 2, 40);
  // Emptying the two starting countries leaves each player with two countries and 40 troops, so
  // the scores tie and both rank first. The round and the setting would allow an event, so the
  // shared lead alone must prevent it.
  game.map->TroopCount(1) = 0;
  game.map->TroopCount(9) = 0;
  CalculateTotals(game);
  game.state.TurnCounter = 10;
  game.state.Settings.Events = kEventsFrequent;
  for (int player : {1, 2}) {
    const Random rng = game.rng;
    CheckRandomEvent(game, player);
    EXPECT_EQ(game.stats.PlayerRank[player], 1);
    EXPECT_EQ(DrawsSince(rng), 0) << player;
  }
}

TEST_F(RandomEventsTest, TheLastPlayerDrawsTheChanceThenTheEventAndTheGameWaitsForTheFireworks) {
  Give(2, 1, 50);
  Give(8, 2, 5);
  game.map->TroopCount(9) = 20;
  CalculateTotals(game);
  GameState& s = game.state;
  s.TurnCounter = 8;
  s.Settings.Events = kEventsFrequent;
  // A generator whose next draw is below twice the chance (0.12) fires an event for the last.
  std::uint64_t seed = 1;
  // Tries seeds from 1 upwards and keeps the first whose opening draw is low enough, so the test
  // does not depend on a hand-picked seed.
  for (;; ++seed) {
    Random r(seed);
    if (r.Draw() < 0.12) break;
  }
  game.rng.Seed(seed);
  // A second generator with the same seed foretells the event. Its first draw, the chance, is
  // thrown away; the next one is scaled to 1..5, so 0.70 would give Int(3.5) + 1 = 4.
  Random replay(seed);
  replay.Draw();
  const int event = Int(replay.Draw() * 5) + 1;
  // Every event fits player 2: neutral land, a coast without a port, an HQ without one, and
  // countries with room to grow.
  CheckRandomEvent(game, 2);
  ASSERT_TRUE(s.EventPending) << "event " << event;
  // The wording and the country are drawn inside the call, so the news is compared with all three
  // wordings for each country name, and with an empty name for events that have no country.
  bool matched = false;
  for (int variant = 1; variant <= 3; ++variant)
    for (int c = 0; c <= 9; ++c)
      matched = matched || shown.oopsie == EventNews(event, variant, "Player 2",
                                                     c ? game.map->CountryName(c) : "", 75);
  EXPECT_TRUE(matched) << "event " << event << ": " << shown.oopsie;
  ASSERT_EQ(game.log.size(), 1u);
  EXPECT_EQ(game.log[0].kind, LogKind::Event);
  EXPECT_EQ(game.log[0].player, 2);
  // The game loop only steps the event until the fireworks have settled.
  s.AppState = kAppPlaying;
  s.Turn = 2;
  // While the fireworks fly, a tick must neither clear the pending event nor touch the generator,
  // which shows that no random choice was made meanwhile. The first tick after they settle clears
  // it.
  shown.settled = false;
  const Random before = game.rng;
  GameTimerTick(game);
  EXPECT_TRUE(s.EventPending);
  EXPECT_EQ(DrawsSince(before), 0);
  shown.settled = true;
  GameTimerTick(game);
  EXPECT_FALSE(s.EventPending);
}

// Arguments that a wording does not use are ignored, as with the country and the 50 in the first
// call. The leading blank is part of some texts, and a number past the five events gives an empty
// string.
TEST(EventNewsTest, NamesTheCountryAndTheColonistsWhereTheWordingDoes) {
  EXPECT_EQ(EventNews(1, 1, "Ann", "Vell", 50), " Ann has inherited a plot of land from a rich uncle!");
  EXPECT_EQ(EventNews(2, 2, "Ann", "", 50),
            "Ports have been built on all available countries to protect the lands of Ann!");
  EXPECT_EQ(EventNews(3, 2, "Ann", "Vell", 75),
            " 75 alien refugees have been stranded here from another planet.  Ann has put them to "
            "work!");
  EXPECT_EQ(EventNews(3, 1, "Ann", "Vell", 25),
            " Ann has made contact with an extraterrestrial race! 25 colonists are staying behind.");
  EXPECT_EQ(EventNews(5, 2, "Ann", "", 50),
            " During other players' turns, the people of Ann have been making babies!");
  EXPECT_EQ(EventNews(6, 1, "Ann", "", 50), "");
}

}  // namespace
}  // namespace tumbra::testing
