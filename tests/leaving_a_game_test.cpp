// Resigning and aborting: who may resign and when, what the Conquer option makes of the
// resigned player's countries, the questions asked, and the title screen after an abort.
#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "app/leaving_a_game.h"
#include "app/menus.h"
#include "app/status_lines.h"
#include "base/country_type.h"
#include "fx/debris.h"
#include "rules/bookkeeping.h"
#include "rules/resign.h"
#include "turn_fixture.h"

namespace tumbra::testing {
namespace {

// The scripted platform stands in for the player here: answers holds replies to questions,
// messages records what was asked, and onMessage runs while a question is open.
class LeavingAGameTest : public TurnFixture {
 protected:
  // Slot 1 human and slot 2 computer, three countries each (HQs 1 and 9, a port on 2), slot 1
  // to reinforce; 4..6 neutral.
  void SetUp() override {
    TurnFixture::SetUp();
    StartOnWorld({1, 2, 0, 0, 0, 0}, {{1, 1}, {9, 2}});
    Give(2, 1, 30);
    Give(3, 1, 40);
    game.map->SetCountryType(2, kPortBit);
    Give(7, 2, 5);
    Give(8, 2, 6);
    for (int c = 4; c <= 6; ++c) Give(c, 0, 0);
    game.map->TroopCount(1) = 20;
    // The troop count of country 1 was written straight into the map, so the totals are worked out
    // after it. CheckBookkeeping can come out empty after a resignation only if totals and map
    // agreed beforehand.
    CalculateTotals(game);
    game.state.AppState = kAppPlaying;
    game.state.Turn = 1;
    game.state.Phase = kPhaseReinforce;
    game.state.Settings.UnoccupiedColor = 6;
  }
};

TEST_F(LeavingAGameTest, TheConquerOptionDecidesWhatBecomesOfTheCountries) {
  struct Case {
    std::int16_t conquer;
    int owner;        // of each of 1..3 afterwards (Conquer 5 is drawn)
    bool emptied;
  };
  const Case cases[] = {{kConquerToVictor, 1, false},
                        {kConquerNeutral, 0, false},
                        {kConquerLoyal, 1, false},
                        {kConquerNeutralEmpty, 0, true}};
  // State and map are separate objects, so both are copied and both put back for each case. The
  // map copy also supplies the earlier troop counts, which countries that are not emptied must
  // still have.
  const GameState start = game.state;
  const Map map = *game.map;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.conquer);
    game.state = start;
    *game.map = map;
    game.stats = Statistics{};
    game.state.Settings.Conquer = c.conquer;
    ResignProc(game, 1);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(game.map->Owner(k), c.owner) << k;
      EXPECT_FALSE(HasHQBit(game.map->CountryType(k))) << k;
      EXPECT_EQ(game.map->CountryColor(k), c.owner == 0 ? 6 : game.state.Players[1].PlayerColor);
      EXPECT_EQ(game.map->TroopCount(k), c.emptied ? 0 : map.TroopCount(k)) << k;
    }
    // Kept countries keep their port; neutral ones lose it.
    EXPECT_EQ(HasPortBit(game.map->CountryType(2)), c.owner == 1);
    // Resigning sets the count to -1, so it no longer tells how many countries carry the player's
    // number: with kConquerLoyal the map still gives 1..3 to player 1.
    EXPECT_EQ(game.state.Players[1].PlayerCountries, -1);
    EXPECT_EQ(game.stats.StatDefeated[2][1], -1);
    EXPECT_EQ(game.stats.StatDefeated[1][1], 0);
    EXPECT_EQ(CheckBookkeeping(game), "");
  }
}

TEST_F(LeavingAGameTest, UnderChaosEachCountryDrawsForNeutralThenForEmpty) {
  game.state.Settings.Conquer = kConquerChaos;
  // A copy of the generator taken before the call repeats the same draws, so the expected outcome
  // follows whatever values come up.
  Random replay = game.rng;
  ResignProc(game, 1);
  for (int k = 1; k <= 3; ++k) {
    // The second draw is made whether or not the first came out neutral, or later countries would
    // be out of step. Draws of 0.3 and 0.7 make a neutral country that keeps its troops; 0.6 and
    // 0.2 leave it to player 1 with none.
    const bool neutral = replay.Draw() < 0.5;
    const bool emptied = replay.Draw() < 0.4;
    EXPECT_EQ(game.map->Owner(k), neutral ? 0 : 1) << k;
    // A count of 0 can only come from emptying, because the three countries start with 20, 30 and
    // 40 troops.
    EXPECT_EQ(game.map->TroopCount(k) == 0, emptied) << k;
    // Even a country that stays with player 1 loses its port here, unlike under kConquerLoyal.
    EXPECT_EQ(game.map->CountryType(k), 0) << k;
  }
  EXPECT_EQ(game.rng.GetState(), replay.GetState()) << "two draws a country, no more";
}

TEST_F(LeavingAGameTest, AHumanResignsAfterSayingYesAndTheOtherWinsOnceTheTurnMovesOn) {
  // Queued for the first press only. The second press queues nothing and is expected to go through
  // as if answered Yes.
  platform.answers = {MessageResult::No};
  ResignPressed(game);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "Resign");
  EXPECT_EQ(platform.messages[0].text, "Player 1: Are you sure you want to resign?");
  EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(game.state.Players[1].PlayerCountries, 3) << "No changes nothing";

  game.state.Settings.Conquer = kConquerNeutral;
  // No animation timer runs here: what still flies from the title screen lands at once.
  platform.onDoEvents = [this] {
    if (!DebrisSettled(game)) ResetBalls(game);
  };
  ResignPressed(game);
  EXPECT_EQ(game.state.Players[1].PlayerCountries, -1);
  EXPECT_EQ(game.map->Owner(2), 0);
  ASSERT_FALSE(game.log.empty());
  EXPECT_EQ(game.log.back().kind, LogKind::Resignation);
  EXPECT_EQ(game.log.back().text, "Player 1 resigns.");
  GameTimerTick(game);  // passes the resigned player's turn on
  GameTimerTick(game);
  EXPECT_EQ(game.state.AppState, kAppWindowHolds) << "player 2 is left and wins";
}

TEST_F(LeavingAGameTest, TheButtonIsIgnoredOutsideAHumansFirstPhaseOrForTheLastOwner) {
  struct Case {
    const char* what;
    void (*arrange)(GameState&, Map&);
  };
  const Case cases[] = {
      {"a computer's turn", [](GameState& s, Map&) { s.Turn = 2; }},
      {"the second phase", [](GameState& s, Map&) { s.Phase = kPhaseAct; }},
      {"the only player with countries",
       [](GameState& s, Map& m) {
         // Owners are changed straight in the map and no totals are worked out again, so player
         // 2's counts are zeroed by hand. Country 9 also has to give up its HQ.
         for (int c = 7; c <= 9; ++c) m.Owner(c) = 0;
         m.SetCountryType(9, 0);
         s.Players[2].PlayerCountries = 0;
         s.Players[2].PlayerTroops = 0;
       }},
  };
  const GameState start = game.state;
  const Map map = *game.map;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.state = start;
    *game.map = map;
    c.arrange(game.state, *game.map);
    platform.messages.clear();
    ResignPressed(game);
    // No message means the press was turned away before the question. A resignation without a
    // question would show in the next check as a count of -1.
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_GE(game.state.Players[1].PlayerCountries, 1);
  }
}

TEST_F(LeavingAGameTest, TheQuestionsWarnOfANetworkGame) {
  struct Case {
    std::int16_t role;
    const char* resign;
    const char* abort;
  };
  const Case cases[] = {
      {kNetNone, "Player 1: Are you sure you want to resign?",
       "Are you sure you want to abort the game?"},
      {kNetClient,
       "Player 1: Are you sure you want to resign?\r\n\r\nYou are currently part of a network "
       "game.\r\nYou will still be able to watch this game after\r\nresigning, but you will not "
       "be able to join again.",
       "Are you sure you want to abort the game?\r\n\r\nWARNING!  You are currently part of a "
       "networked game.\r\nYou will not be able to enter this game again."},
      {kNetHost,
       "Player 1: Are you sure you want to resign?\r\n\r\nWARNING!  You are the host of a network "
       "game.\r\nOther players may still be playing after you resign.\r\nYou MUST leave Tumbra "
       "running for the game to continue.",
       "Are you sure you want to abort the game?\r\n\r\nWARNING!  You are the host of a networked "
       "game.\r\nAborting will end the game for all networked players."},
  };
  for (const Case& c : cases) {
    game.state.NetRole = c.role;
    EXPECT_EQ(ResignQuestion(game), c.resign);
    EXPECT_EQ(AbortQuestion(game), c.abort);
  }
}

TEST_F(LeavingAGameTest, AnAbortedGameReturnsToTheTitleAndRemembersOnlyASavedMap) {
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved);
    // The second round starts from the title screen the first one ended on, so state and menus are
    // put back to a running game.
    game.state.AppState = kAppPlaying;
    SetupMenusForGame(game);
    game.map->MapName = saved ? folder.File("Isle.map") : "";
    game.map->MapStamp = "12/15/2026 10:30:00";
    platform.messages.clear();
    platform.answers = {MessageResult::No};
    OnMenuCommand(game, MenuCommand::AbortGame);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Abort Game");
    EXPECT_EQ(game.state.AppState, kAppPlaying) << "No goes on playing";

    // Puts a text in the field so that the check for an empty one further down has something to
    // prove.
    SetOopsie(game, "something");
    OnMenuCommand(game, MenuCommand::AbortGame);
    EXPECT_EQ(game.state.AppState, kAppRebuildTitle);
    EXPECT_EQ(CommentaryText(game), "Game aborted.");
    EXPECT_EQ(game.window.Control(ControlId::Oopsie).text, "");
    EXPECT_EQ(game.state.LastMapName, game.map->MapName);
    EXPECT_EQ(game.state.LastMapStamp, "12/15/2026 10:30:00");
    // The stamp is remembered in both rounds, but the same map is offered again only when it has a
    // file name.
    EXPECT_EQ(game.window.Item(MenuCommand::NewGameSameMap).enabled, saved);
    EXPECT_FALSE(game.window.Item(MenuCommand::AbortGame).enabled);
    // The abort itself stops at kAppRebuildTitle; it takes a timer tick to reach kAppTitle.
    GameTimerTick(game);
    EXPECT_EQ(game.state.AppState, kAppTitle);
  }
}

TEST_F(LeavingAGameTest, AGameThatMovedOnWhileTheQuestionWaitedIsLeftAsItIs) {
  // The turn passes while "Resign" waits: the answer no longer resigns anybody.
  platform.onMessage = [this] { game.state.Phase = kPhaseAct; };
  // The press passes its first check of the phase, then the hook changes the phase while the
  // dialog is open. The unchanged count shows that the phase is looked at again after the answer.
  ResignPressed(game);
  EXPECT_EQ(game.state.Players[1].PlayerCountries, 3);
  // The game is won while "Abort Game" waits: Yes does not turn the win into an abort.
  platform.onMessage = [this] { game.state.AppState = kAppWindowHolds; };
  AbortGame(game);
  EXPECT_EQ(game.state.AppState, kAppWindowHolds);
  EXPECT_NE(CommentaryText(game), "Game aborted.");
}

}  // namespace
}  // namespace tumbra::testing
