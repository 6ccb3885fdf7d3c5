/*
 * Checks how a game begins and how its totals are counted. StartGame clears the last game's state,
 * picks the first player, and under automatic selection calls an HQChooser for the active slots; a
 * client keeps the map it already has. CalculateTotals derives countries and troops from the map
 * for players still in, and AllHQsChosen depends on those country counts. Random choices are
 * checked by replaying them on a second generator with the same seed, so the number and order of
 * draws are fixed by these tests too.
 */
#include <algorithm>
#include <map>
#include <set>

#include "app/game.h"
#include "app/status_lines.h"
#include "rules/game_start.h"
#include "rules/totals.h"
#include "rules/turn_engine.h"
#include "turn_fixture.h"

namespace tumbra {
namespace {

using testing::TurnFixture;

class StartGameTest : public TurnFixture {};

TEST_F(StartGameTest, ResetsPlayersCountriesAndTurnState) {
  Kinds({1, 2, 0, 2, 0, 0});
  GameState& s = game.state;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    // Leftovers of an earlier game: odd slots are out at -1 and even ones hold 4 countries, and
    // both must come back as 0.
    s.Players[slot].PlayerCountries = slot % 2 ? -1 : 4;
    s.Players[slot].PlayerTroops = 77;
  }
  for (auto& row : s.PairFactor) row.fill(60);
  s.Phase = 3;
  s.Turn = 5;
  s.Flags = {true, true, true, true, true, true, true};
  s.EventPending = true;
  s.Settings.FirstTurn = 2;
  s.Settings.UnoccupiedColor = 8;
  for (int c = 1; c <= 9; ++c) {
    Give(c, 2, 5);
    game.map->SetCountryType(c, 3);
  }
  bool startingSeen = false;
  // StartingGame is up while StartGame runs and down again when it returns, so the hook has to
  // catch it during an event pass and remember it.
  platform.onDoEvents = [&] { startingSeen = startingSeen || s.StartingGame; };

  StartGame(game);

  for (int slot = 1; slot <= kNumSlots; ++slot) {
    EXPECT_EQ(s.Players[slot].PlayerCountries, 0) << slot;
    EXPECT_EQ(s.Players[slot].PlayerTroops, 0) << slot;
    for (int v = 1; v <= kNumSlots; ++v) EXPECT_EQ(s.PairFactor[slot][v], 1);
  }
  EXPECT_EQ(s.Turn, 2);
  EXPECT_EQ(s.Phase, 1);
  EXPECT_FALSE(s.Flags.ReinforcementsPlaced || s.Flags.ActionTaken || s.Flags.MoveSourceChosen ||
               s.Flags.MoveDone || s.Flags.PassPressed || s.Flags.RoomChecked ||
               s.Flags.EventCheckedThisTurn);
  EXPECT_FALSE(s.EventPending);
  for (int c = 1; c <= 9; ++c) {
    EXPECT_EQ(game.map->Owner(c), 0);
    EXPECT_EQ(game.map->CountryType(c), 0);
    EXPECT_EQ(game.map->CountryColor(c), 8);
  }
  EXPECT_EQ(s.AppState, kAppPlaying);
  EXPECT_TRUE(s.GamePlayedOnce);
  EXPECT_TRUE(startingSeen);
  EXPECT_FALSE(s.StartingGame);
}

// A new game and a new turn take every flag of the last turn down, the whole record at once:
// HostHeard too, so a client waits for its host's news before its first move of a new game as
// before any other turn.
TEST_F(StartGameTest, ANewGameAndANewTurnClearEveryTurnFlag) {
  Kinds({1, 2, 0, 0, 0, 0});
  game.state.Settings.Events = kEventsOff;  // no event check raises its flag again
  struct Case {
    const char* name;
    void (*step)(Game&);
  };
  const Case cases[] = {
      {"a new game", [](Game& g) { StartGame(g); }},
      {"a new turn", [](Game& g) { NextTurn(g); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.state.AppState = kAppPlaying;
    game.state.Flags = {true, true, true, true, true, true, true, true};
    ASSERT_TRUE(game.state.Flags.HostHeard);
    c.step(game);
    EXPECT_EQ(game.state.Flags, TurnFlags{});
    EXPECT_FALSE(game.state.Flags.HostHeard);
  }
}

TEST_F(StartGameTest, ClientKeepsTheHostsCountriesAndCountsThem) {
  Kinds({5, 1, 0, 0, 0, 0});
  game.state.NetRole = kNetClient;
  game.state.Turn = 2;
  // These countries are on the map before StartGame and must survive it. Slot 1 holds countries 1
  // and 4, which gives 2 countries and 30 + 12 = 42 troops.
  Give(1, 1, 30);
  Give(4, 1, 12);
  Give(9, 2, 50);
  game.map->SetCountryType(9, 2);
  Random before = game.rng;
  StartGame(game);
  EXPECT_EQ(game.map->Owner(1), 1);
  EXPECT_EQ(game.map->TroopCount(1), 30);
  EXPECT_EQ(game.map->CountryType(9), 2);
  EXPECT_EQ(game.state.Players[1].PlayerCountries, 2);
  EXPECT_EQ(game.state.Players[1].PlayerTroops, 42);
  EXPECT_EQ(game.state.Players[2].PlayerTroops, 50);
  EXPECT_EQ(game.state.Turn, 2);
  // The client decides nothing: no draw was made.
  EXPECT_EQ(game.rng.Next(), before.Next());
}

// 1stTurn picks the first slot; 7 draws slots until an active one comes up.
TEST_F(StartGameTest, FirstPlayerBy1stTurn) {
  Kinds({1, 0, 2, 0, 2, 0});
  game.state.Settings.InitTroopPl = 1;  // no troop draws after the first player's
  for (std::int16_t first = 1; first <= 6; ++first) {
    game.state.Settings.FirstTurn = first;
    Random before = game.rng;
    ResetForNewGame(game);
    EXPECT_EQ(game.state.Turn, first) << "an inactive slot is named as it is";
    EXPECT_EQ(game.rng.Next(), before.Next()) << "a fixed first player draws nothing";
  }
  game.state.Settings.FirstTurn = 7;
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    game.rng.Seed(seed);
    // The replay repeats the draws: 0.4 gives Int(2.4) + 1 = 3, an active slot, while 0.2 gives 2,
    // which is inactive and is drawn again.
    Random replay(seed);
    int expected = 0;
    do expected = Int(replay.Draw() * 6) + 1;
    while (game.state.Players[expected].PlayerKind == 0);
    ResetForNewGame(game);
    ASSERT_EQ(game.state.Turn, expected) << seed;
    // Equal next numbers show that both generators made the same number of draws, rejected ones
    // included.
    ASSERT_EQ(game.rng.Next(), replay.Next()) << seed;
    seen.insert(game.state.Turn);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 3, 5}));
}

TEST_F(StartGameTest, RandomFirstPlayerWithoutActiveSlotsDoesNotHang) {
  // No draw could name an active slot, so drawing until one comes up would never end; slot 1 is
  // the answer instead.
  Kinds({0, 0, 0, 0, 0, 0});
  game.state.Settings.FirstTurn = 7;
  ResetForNewGame(game);
  EXPECT_EQ(game.state.Turn, 1);
}

TEST_F(StartGameTest, AutomaticHQsVisitActiveSlotsFromTheStartSlot) {
  Kinds({1, 0, 2, 2, 0, 3});
  game.state.Settings.HQSelect = 2;
  game.state.Settings.InitTroopPl = 1;
  std::vector<int> order;
  std::string commentary;
  // Stands in for the real choice: a slot takes the country of its own number. GiveHQ recounts the
  // totals, so AllHQsChosen finds a country for the slots visited.
  const HQChooser chooser = [&](GameCore& g, int player) {
    EXPECT_EQ(g.state.AppState, kAppPlaying);
    // Read on the first call, while the selection is running, because StartGame has replaced the
    // text by the time it returns.
    if (order.empty()) commentary = CommentaryText(game);
    order.push_back(player);
    GiveHQ(player, player);
  };
  game.state.Settings.FirstTurn = 4;
  StartGame(game, chooser);
  // From slot 4 the walk is 4, 5, 6, 1, 2, 3, and the inactive 5 and 2 drop out.
  EXPECT_EQ(order, (std::vector<int>{4, 6, 1, 3}));
  EXPECT_EQ(commentary, "Selecting HQs...");
  EXPECT_TRUE(AllHQsChosen(game));
  // Once every HQ is taken the first player is told what to do.
  EXPECT_EQ(CommentaryText(game), " Player 4 is placing 3 troops...");

  // With 7 the start slot is a second, independent draw after the first player's.
  game.state.Settings.FirstTurn = 7;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    order.clear();
    game.rng.Seed(seed);
    Random replay(seed);
    int firstPlayer = 0;
    do firstPlayer = Int(replay.Draw() * 6) + 1;
    while (game.state.Players[firstPlayer].PlayerKind == 0);
    // Drawn once with no test for an active slot, so unlike the first player it may name an
    // inactive one.
    const int start = Int(replay.Draw() * 6) + 1;
    StartGame(game, chooser);
    ASSERT_EQ(game.state.Turn, firstPlayer);
    std::vector<int> expected;
    for (int k = 0; k < 6; ++k) {
      // Start 5 gives 5, 6, 1, 2, 3, 4; with 2 and 5 inactive the chooser is called for 6, 1, 3,
      // 4.
      const int slot = (start - 1 + k) % 6 + 1;
      if (game.state.Players[slot].PlayerKind > 0) expected.push_back(slot);
    }
    ASSERT_EQ(order, expected) << seed;
  }
}

TEST_F(StartGameTest, ManualHQsChooseNothingAndDrawNothing) {
  Kinds({1, 2, 0, 0, 0, 0});
  game.state.Settings.HQSelect = 1;
  game.state.Settings.FirstTurn = 7;
  game.state.Settings.InitTroopPl = 1;
  int calls = 0;
  Random replay = game.rng;
  // Slots 1 and 2 are active, so a draw above 2 is repeated. This covers the first player alone: a
  // further draw for a start slot would leave game.rng ahead of the replay.
  do {
  } while (Int(replay.Draw() * 6) + 1 > 2);
  StartGame(game, [&](GameCore&, int) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(game.rng.Next(), replay.Next());
}

TEST_F(StartGameTest, AllHQsChosenOnlyWaitsUnderAutomaticSelection) {
  struct Case {
    std::int16_t hqSelect;
    std::int16_t kind2;
    std::int32_t countries2;
    bool chosen;
  };
  // Slot 1 is settled with one country, so slot 2 decides. Under HQSelect 2 an active slot at 0 is
  // waited for, whether its kind is 1 or 2; kind 0, a country held or a count of -1 needs no
  // waiting. HQSelect 1 does not wait at all.
  for (const Case& c : {Case{1, 2, 0, true}, Case{2, 2, 0, false}, Case{2, 1, 0, false},
                        Case{2, 0, 0, true}, Case{2, 2, 3, true}, Case{2, 2, -1, true}}) {
    Kinds({1, c.kind2, 0, 0, 0, 0});
    game.state.Settings.HQSelect = c.hqSelect;
    game.state.Players[1].PlayerCountries = 1;
    game.state.Players[2].PlayerCountries = c.countries2;
    EXPECT_EQ(AllHQsChosen(game), c.chosen)
        << c.hqSelect << " kind " << c.kind2 << " countries " << c.countries2;
  }
}

class TotalsTest : public TurnFixture {};

TEST_F(TotalsTest, CountWhatTheMapHoldsForPlayersStillIn) {
  Kinds({1, 2, 2, 0, 1, 0});
  GameState& s = game.state;
  // Stale on purpose: the recount replaces 9 by 2 and does not add to it. Slot 5 likewise drops
  // from 2 to 0, not to -1, when it holds no land.
  s.Players[1].PlayerCountries = 9;
  s.Players[2].PlayerCountries = -1;  // out: resigned or its HQ fell
  s.Players[3].PlayerCountries = 0;
  s.Players[5].PlayerCountries = 2;
  s.Players[2].PlayerTroops = 123;
  Give(1, 1, 10);
  Give(2, 1, 999);
  Give(3, 2, 40);  // stays with the loser and counts for nobody
  // A country without troops still counts as held, so slot 3 ends with 2 countries and 7 troops.
  Give(4, 3, 0);
  Give(5, 3, 7);
  game.map->TroopCount(6) = 55;  // neutral
  CalculateTotals(game);
  EXPECT_EQ(s.Players[1].PlayerCountries, 2);
  EXPECT_EQ(s.Players[1].PlayerTroops, 1009);
  // The -1 must survive the recount, or country 3 would bring the player back into the game; the
  // old troop number stays as well.
  EXPECT_EQ(s.Players[2].PlayerCountries, -1);
  EXPECT_EQ(s.Players[2].PlayerTroops, 123);
  EXPECT_EQ(s.Players[3].PlayerCountries, 2);
  EXPECT_EQ(s.Players[3].PlayerTroops, 7);
  EXPECT_EQ(s.Players[5].PlayerCountries, 0);
  EXPECT_EQ(s.Players[5].PlayerTroops, 0);
}

TEST_F(TotalsTest, OwnerOutsideTheSlotsIsIgnored) {
  Kinds({1, 0, 0, 0, 0, 0});
  game.state.Players[1].PlayerCountries = 0;
  // 7 is one past the last slot and -3 lies below the first. Used as an index, either would reach
  // outside the player slots, so both are passed over and country 3 alone is counted.
  game.map->Owner(1) = 7;
  game.map->Owner(2) = -3;
  Give(3, 1, 4);
  CalculateTotals(game);
  EXPECT_EQ(game.state.Players[1].PlayerCountries, 1);
  EXPECT_EQ(game.state.Players[1].PlayerTroops, 4);
}

}  // namespace
}  // namespace tumbra
