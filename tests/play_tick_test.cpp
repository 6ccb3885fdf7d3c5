/*
 * Drives a running game through GameTimerTick and checks what one tick may do: pass a slot that is
 * out, hold still, skip reinforcement or end a won game. The first fixture sets up a small fixed
 * world and alters one condition per test. The second plays two humans on a generated map, with
 * the test acting for them between ticks by calling the rules directly. A slot's PlayerCountries
 * steers much of this: -1 means out, 0 means in but without an HQ yet.
 */
#include <map>
#include <set>

#include "rules/combat.h"
#include "app/game.h"
#include "app/game_loop.h"
#include "app/new_game.h"
#include "app/status_lines.h"
#include "rules/game_start.h"
#include "rules/totals.h"
#include "rules/turn_engine.h"
#include "fx/debris.h"
#include "turn_fixture.h"

namespace tumbra {
namespace {

class PlayTickTest : public testing::TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    // Slots 1 and 4 are human, 2 is a computer player and the rest are inactive. The pairs are
    // country and holder, one country for each active slot.
    StartOnWorld({1, 2, 0, 1, 0, 0}, {{1, 1}, {5, 2}, {9, 4}});
  }
};

TEST_F(PlayTickTest, SlotsThatAreOutArePassedOneATick) {
  GameState& s = game.state;
  s.Players[2].PlayerCountries = -1;  // out, though still on the map
  s.Turn = 2;
  s.TurnCounter = 0;
  std::vector<int> turns;
  for (int tick = 0; tick < 5; ++tick) {
    GameTimerTick(game);
    turns.push_back(s.Turn);
  }
  // 2 is out, 3 inactive, 4 a human who waits; the wrap never came.
  EXPECT_EQ(turns, (std::vector<int>{3, 4, 4, 4, 4}));
  // The first tick goes from 5 to 6, the second wraps to 1, and it is the wrap that adds one to
  // TurnCounter.
  s.Turn = 5;
  GameTimerTick(game);
  GameTimerTick(game);
  EXPECT_EQ(s.Turn, 1);
  EXPECT_EQ(s.TurnCounter, 1);
}

TEST_F(PlayTickTest, FirstTurnOnAnInactiveSlotPassesOn) {
  game.state.Settings.FirstTurn = 3;
  StartGame(game);
  // StartGame takes the setting as it stands; passing over the inactive slot is left to the tick.
  EXPECT_EQ(game.state.Turn, 3);
  GameTimerTick(game);
  EXPECT_EQ(game.state.Turn, 4);
}

TEST_F(PlayTickTest, PendingEventHoldsTheGame) {
  // Without bonus troops a tick leaves phase 1 by itself, so a phase that stays at 1 can only be
  // due to the hold.
  game.state.Settings.BonusTroops = 0;
  game.state.EventPending = true;
  GameTimerTick(game);
  EXPECT_EQ(game.state.Phase, 1);
  game.state.EventPending = false;
  GameTimerTick(game);
  EXPECT_EQ(game.state.Phase, 2);
}

TEST_F(PlayTickTest, StartingGameHoldsTheGame) {
  game.state.Settings.BonusTroops = 0;
  // The same lever as above: with no bonus troops the phase would move to 2 if this flag did not
  // hold it.
  game.state.StartingGame = true;
  GameTimerTick(game);
  EXPECT_EQ(game.state.Phase, 1);
}

TEST_F(PlayTickTest, WonGameEndsOnceTheDebrisHasSettled) {
  GameState& s = game.state;
  // With 2 and 4 out and the other slots inactive, player 1 is the last one left.
  s.Players[2].PlayerCountries = -1;
  s.Players[4].PlayerCountries = -1;
  s.Players[1].PlayerName = "Ada";
  // An odd colour, so that the check for the window background proves the message reset it.
  game.window.Control(ControlId::Commentary).back = Rgb{1, 2, 3};
  SpawnDebris(game, 20, 100, 100, 40, 40, 55, 4, 1);
  // Without moving debris the tick would have nothing to wait for and the hook below would not be
  // tested.
  ASSERT_FALSE(DebrisSettled(game));
  int waits = 0;
  platform.onDoEvents = [&] {
    EXPECT_NE(CommentaryText(game), "Ada has won the game!");
    EXPECT_EQ(s.AppState, kAppPlaying);
    // The third round of events clears the debris, which ends the wait. The count of exactly 3
    // below shows that the tick looks again after each round and goes on at once.
    if (++waits == 3) ResetBalls(game);
  };
  GameTimerTick(game);
  EXPECT_EQ(waits, 3);
  EXPECT_EQ(CommentaryText(game), "Ada has won the game!");
  EXPECT_EQ(game.window.Control(ControlId::Commentary).back, kWindowBackground);
  EXPECT_EQ(game.window.Control(ControlId::Commentary).fore, kBlack);
  EXPECT_EQ(s.AppState, kAppWindowHolds);
  ASSERT_FALSE(platform.windowsShown.empty());
  EXPECT_EQ(platform.windowsShown.back(), WindowId::GameOver);
  EXPECT_TRUE(platform.IsWindowOpen(WindowId::GameOver));
  // The player panel shows the losers out, whatever refresh the last move still owed it.
  EXPECT_FALSE(game.window.players.Total(2).visible);
  EXPECT_FALSE(game.window.players.Name(4).enabled);
  EXPECT_TRUE(game.window.players.Total(1).visible);
}

TEST_F(PlayTickTest, AbortWhileWaitingForDebrisEndsNothing) {
  game.state.Players[2].PlayerCountries = -1;
  game.state.Players[4].PlayerCountries = -1;
  SpawnDebris(game, 20, 100, 100, 40, 40, 55, 4, 1);
  // The state changes in the middle of the wait. The tick has to notice this on its way out, or it
  // would overwrite the new state with kAppWindowHolds and open the game-over window.
  platform.onDoEvents = [&] { game.state.AppState = kAppRebuildTitle; };
  GameTimerTick(game);
  EXPECT_EQ(game.state.AppState, kAppRebuildTitle);
  EXPECT_FALSE(platform.IsWindowOpen(WindowId::GameOver));
}

TEST_F(PlayTickTest, NoBonusTroopsSkipsReinforcementForEveryKind) {
  game.state.Settings.BonusTroops = 0;
  for (int slot : {1, 2, 4}) {
    // Turn and phase are set afresh because the tick for the previous slot has moved them on.
    game.state.Turn = static_cast<std::int16_t>(slot);
    game.state.Phase = 1;
    GameTimerTick(game);
    EXPECT_EQ(game.state.Phase, 2) << slot;
    // The computer player of slot 2 takes its action on the next tick; humans wait.
    if (game.state.Players[slot].PlayerKind == kKindComputer) continue;
    GameTimerTick(game);
    EXPECT_EQ(game.state.Phase, 2) << "phase 2 waits for its player";
  }
}

TEST_F(PlayTickTest, FullCountriesSkipReinforcement) {
  GameState& s = game.state;
  // Gives player 1 a second country, so that room has to be looked for in both.
  Give(2, 1, 999);
  game.map->TroopCount(1) = 999;
  // The troop count was written straight into the map, so the player table has to be brought back
  // in line.
  CalculateTotals(game);
  GameTimerTick(game);
  EXPECT_EQ(s.Phase, 2);
  EXPECT_TRUE(s.Flags.RoomChecked);

  // One country with room keeps the phase for the placement; the test is made once a turn.
  s.Phase = 1;
  // Cleared to allow a second test within the same turn; 998 below then leaves room for one troop.
  s.Flags.RoomChecked = false;
  game.map->TroopCount(2) = 998;
  GameTimerTick(game);
  EXPECT_EQ(s.Phase, 1);
  EXPECT_TRUE(s.Flags.RoomChecked);
  // Both countries are full again, yet the phase stays at 1: RoomChecked is set, so the tick does
  // not look a second time.
  game.map->TroopCount(2) = 999;
  GameTimerTick(game);
  EXPECT_EQ(s.Phase, 1);
}

TEST_F(PlayTickTest, MissingHQsHoldTheGameUnderAutomaticSelection) {
  game.state.Settings.HQSelect = 2;
  game.state.Settings.BonusTroops = 0;
  // In the game but without a country, which is how a missing HQ shows.
  game.state.Players[4].PlayerCountries = 0;
  GameTimerTick(game);
  EXPECT_EQ(game.state.Phase, 1);
  // Slot 4 still has no country; with this setting that no longer holds up player 1.
  game.state.Settings.HQSelect = 1;
  GameTimerTick(game);
  EXPECT_EQ(game.state.Phase, 2);
}

// Two humans on a generated map, driven through the engine and the rules that change hands:
// HQs, reinforcements, an annexation, a move, for several rounds; the player table kept by those
// rules always matches the map.
class TwoHumansTest : public testing::GameFixture {
 protected:
  // Recounts countries and troops from the map and compares them with the player table. A slot
  // that is out is left out on both sides, since its countries may keep its number on the map. The
  // assertions return from this helper alone, so the caller has to ask for a fatal failure itself.
  void ExpectTotalsMatchMap() {
    std::map<int, std::pair<int, int>> held;
    for (int c = 1; c <= game.map->NumberOfCountries(); ++c) {
      const int owner = game.map->Owner(c);
      if (owner > 0 && game.state.Players[owner].PlayerCountries >= 0) {
        ++held[owner].first;
        held[owner].second += game.map->TroopCount(c);
      }
    }
    for (int slot = 1; slot <= 2; ++slot) {
      if (game.state.Players[slot].PlayerCountries == -1) continue;  // out: counts nothing
      // A slot without countries has no entry yet; the lookup creates one with two zeros, which is
      // the right count.
      ASSERT_EQ(game.state.Players[slot].PlayerCountries, held[slot].first) << slot;
      ASSERT_EQ(game.state.Players[slot].PlayerTroops, held[slot].second) << slot;
    }
  }
  // The lowest-numbered country of the player, or 0 if it has none.
  int FirstOwned(int player) const {
    for (int c = 1; c <= game.map->NumberOfCountries(); ++c)
      if (game.map->Owner(c) == player) return c;
    return 0;
  }
  // The first neutral country that borders one of the player's, or 0 if there is none.
  int NeutralNeighbour(int player) const {
    const Map& m = *game.map;
    for (int c = 1; c <= m.NumberOfCountries(); ++c) {
      if (m.Owner(c) != player) continue;
      for (int k = 1; k <= Map::MaxNeighbors; ++k) {
        const int n = m.Neighbors(c, k);
        // The range test comes before Owner, because a neighbour entry outside the countries must
        // not be looked up as one.
        if (n >= 1 && n <= m.NumberOfCountries() && m.Owner(n) == 0) return n;
      }
    }
    return 0;
  }
};

TEST_F(TwoHumansTest, GeneratedMapPlaysThroughEveryPhase) {
  ASSERT_TRUE(Start());
  GameTimerTick(game);
  GameState& s = game.state;
  // The kinds are set before the new game, which brings the slots in: two humans, four inactive.
  for (int slot = 1; slot <= kNumSlots; ++slot) s.Players[slot].PlayerKind = slot <= 2 ? 1 : 0;
  s.Settings.HQSelect = 1;
  s.Settings.FirstTurn = 1;
  NewGameNewMap(game);
  ASSERT_EQ(s.AppState, kAppPlaying);
  ASSERT_EQ(s.Turn, 1);
  EXPECT_FALSE(game.window.Item(MenuCommand::NewGameNewMap).enabled);

  // HQ choices: each human takes one country, which ends its turn.
  std::set<int> phasesSeen;
  // Indexed by player, with a filler at 0. The first and the last country differ, so the two
  // choices cannot collide.
  const int hqs[] = {0, 1, game.map->NumberOfCountries()};
  for (int round = 0; round < 8; ++round) {
    // At most 64 ticks altogether, so a game that gets stuck fails the checks below instead of
    // running on.
    for (int tick = 0; tick < 8 && s.AppState == kAppPlaying; ++tick) {
      GameTimerTick(game);
      // Read after the tick, which may have passed the turn or skipped a phase.
      const int t = s.Turn;
      if (t > 2) continue;  // the loop passes the empty slots on
      const int phase = s.Phase;
      if (s.Players[t].PlayerCountries == 0) {
        TakeAsHQ(game, hqs[t], t);
        NextTurn(game);
      } else if (phase == 1) {
        phasesSeen.insert(1);
        PlaceReinforcements(game, FirstOwned(t), t);
        NextPhase(game);
      } else if (phase == 2) {
        phasesSeen.insert(2);
        // With no neutral neighbour left the action is skipped and the phase still moves on.
        if (const int n = NeutralNeighbour(t); n != 0) TakeCountry(game, n, t);
        NextPhase(game);
      } else if (phase == 3) {
        phasesSeen.insert(3);
        s.MoveSource = FirstOwned(t);
        NextPhase(game);
      } else if (phase == 4) {
        phasesSeen.insert(4);
        // Phase 4 is the last, so this hands the turn to the next slot; without it TurnCounter
        // could not rise.
        NextPhase(game);
      }
      ExpectTotalsMatchMap();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  EXPECT_EQ(phasesSeen, (std::set<int>{1, 2, 3, 4}));
  EXPECT_GE(s.TurnCounter, 2);
  // The HQ and an annexation in at least two turns.
  EXPECT_GE(s.Players[1].PlayerCountries, 3);

  // Player 2 falls; its countries stay on the map for nobody, and player 1 wins on the next tick.
  s.Players[2].PlayerCountries = -1;
  CalculateTotals(game);
  ExpectTotalsMatchMap();
  // Flying debris would delay the end of the game beyond the single tick below.
  ResetBalls(game);
  while (s.AppState == kAppPlaying && s.Turn != 1) GameTimerTick(game);
  // The loop stops when the turn comes round to player 1; this tick then finds it alone and ends
  // the game.
  GameTimerTick(game);
  EXPECT_EQ(s.AppState, kAppWindowHolds);
  EXPECT_EQ(CommentaryText(game), "Player 1 has won the game!");
}

}  // namespace
}  // namespace tumbra
