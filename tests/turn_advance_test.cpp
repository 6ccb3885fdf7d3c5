/*
 * Steps a game through NextPhase and NextTurn and checks the turn, phase, flags, round counter and
 * menu state they leave. Where a test hands out countries with Give, CalculateTotals must follow,
 * because the player's country count decides whether phase 2 leads on to the move phases. SetUp
 * puts the game in kAppPlaying; under kAppWindowHolds neither call moves the turn or the phase.
 */
#include "app/game.h"
#include "app/status_lines.h"
#include "rules/totals.h"
#include "rules/turn_engine.h"
#include "turn_fixture.h"

namespace tumbra {
namespace {

class TurnAdvanceTest : public testing::TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    Kinds({1, 2, 0, 1, 0, 3});
    game.state.AppState = kAppPlaying;
    for (int slot = 1; slot <= kNumSlots; ++slot) game.state.Players[slot].PlayerCountries = 0;
  }
  // Seven values for a record that takes eight, so its last member keeps its default.
  void SetAllFlags() { game.state.Flags = {true, true, true, true, true, true, true}; }
  std::string TroopBox() const { return game.window.Control(ControlId::TroopMoveNum).text; }
};

TEST_F(TurnAdvanceTest, PhasesFollowOneAnother) {
  GameState& s = game.state;
  s.Turn = 4;
  // Two countries give the player something to move, so phase 2 leads to phase 3. The 3 troops
  // here are what the box offers once country 1 is the move source.
  Give(1, 4, 3);
  Give(2, 4, 0);
  CalculateTotals(game);
  s.Phase = 1;
  SetAllFlags();
  SetOopsie(game, "Not your country.");
  NextPhase(game);
  EXPECT_EQ(s.Phase, 2);
  EXPECT_FALSE(s.Flags.PassPressed);
  // Only Pass is cleared at a phase change inside the turn.
  EXPECT_TRUE(s.Flags.ReinforcementsPlaced && s.Flags.ActionTaken && s.Flags.RoomChecked);
  EXPECT_EQ(game.window.Control(ControlId::Oopsie).text, "");

  NextPhase(game);
  EXPECT_EQ(s.Phase, 3);
  EXPECT_EQ(TroopBox(), "0");

  s.MoveSource = 1;
  NextPhase(game);
  EXPECT_EQ(s.Phase, 4);
  EXPECT_EQ(TroopBox(), "3");
  EXPECT_EQ(s.Turn, 4);

  NextPhase(game);
  EXPECT_EQ(s.Turn, 5);
  EXPECT_EQ(s.Phase, 1);
}

TEST_F(TurnAdvanceTest, EmptyMoveSourceOffersOneTroop) {
  // Country 2 has no troops here, and 0 and 99 are not among the nine countries; the box falls
  // back to 1 for all three.
  for (std::int32_t source : {2, 0, 99}) {
    game.state.Phase = 3;
    game.state.MoveSource = source;
    NextPhase(game);
    EXPECT_EQ(TroopBox(), "1") << source;
  }
}

TEST_F(TurnAdvanceTest, OneCountryHasNothingToMove) {
  GameState& s = game.state;
  s.Turn = 1;
  // The number of countries matters, not the 40 troops: with a single one, the step from phase 2
  // skips both move phases and passes the turn.
  Give(5, 1, 40);
  CalculateTotals(game);
  s.Phase = 2;
  NextPhase(game);
  EXPECT_EQ(s.Turn, 2);
  EXPECT_EQ(s.Phase, 1);
}

TEST_F(TurnAdvanceTest, TurnChangeClearsTheFlagsAndCountsRounds) {
  GameState& s = game.state;
  s.TurnCounter = 7;
  for (std::int16_t from = 1; from <= 6; ++from) {
    s.Turn = from;
    s.Phase = 3;
    SetAllFlags();
    NextTurn(game);
    // Slots 3 and 5 have kind 0 and still get their turn here. After slot 6 the turn wraps to 1
    // and the round count goes from 7 to 8.
    EXPECT_EQ(s.Turn, from == 6 ? 1 : from + 1);
    EXPECT_EQ(s.Phase, 1);
    EXPECT_EQ(s.TurnCounter, from == 6 ? 8 : 7) << from;
    const TurnFlags& f = s.Flags;
    EXPECT_FALSE(f.ReinforcementsPlaced || f.ActionTaken || f.MoveSourceChosen || f.MoveDone ||
                 f.RoomChecked || f.EventCheckedThisTurn || f.PassPressed);
  }
}

TEST_F(TurnAdvanceTest, NothingMovesOutsideAGame) {
  GameState& s = game.state;
  s.AppState = kAppWindowHolds;
  // Slot 6 in phase 4 is the end of a round, so a step that ran by mistake would show in the turn,
  // the phase and the counter.
  s.Turn = 6;
  s.Phase = 4;
  NextTurn(game);
  NextPhase(game);
  EXPECT_EQ(s.Turn, 6);
  EXPECT_EQ(s.Phase, 4);
  EXPECT_EQ(s.TurnCounter, 0);
}

TEST_F(TurnAdvanceTest, ChangesWaitForPendingEventsFirst) {
  GameState& s = game.state;
  s.Turn = 2;
  std::vector<int> turnsSeen;
  // The hook notes the turn at each event pass: 2 shows a pass before the change, 3 one after it.
  platform.onDoEvents = [&] { turnsSeen.push_back(s.Turn); };
  NextTurn(game);
  EXPECT_EQ(turnsSeen, (std::vector<int>{2, 3}));
}

TEST_F(TurnAdvanceTest, SaveGameFollowsTheNewPlayer) {
  struct Case {
    std::int16_t kind;
    std::int32_t countries;
    std::int16_t netRole;
    bool enabled;
  };
  // Slot 3 moves next. The item is on for kind 1 with a country left and no network role; a count
  // of 0 or -1, another kind, or a host or client role turns it off.
  for (const Case& c : {Case{1, 1, kNetNone, true}, Case{1, 0, kNetNone, false},
                        Case{1, -1, kNetNone, false}, Case{2, 3, kNetNone, false},
                        Case{3, 3, kNetNone, false}, Case{1, 3, kNetHost, false},
                        Case{1, 3, kNetClient, false}, Case{0, 3, kNetNone, false}}) {
    game.state.Players[3].PlayerKind = c.kind;
    game.state.Players[3].PlayerCountries = c.countries;
    game.state.NetRole = c.netRole;
    // Starting from the opposite value shows that NextTurn sets the item itself and does not just
    // leave it as it was.
    game.window.Item(MenuCommand::SaveGame).enabled = !c.enabled;
    game.state.Turn = 2;
    NextTurn(game);
    EXPECT_EQ(game.window.Item(MenuCommand::SaveGame).enabled, c.enabled)
        << "kind " << c.kind << " countries " << c.countries << " role " << c.netRole;
  }
}

}  // namespace
}  // namespace tumbra
