// The side column for a human at this computer: Pass and Cancel, the troop-number buttons and
// box, and which controls each kind of player sees in each phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat_fixture.h"
#include "app/messages.h"
#include "app/player_controls.h"
#include "app/side_controls.h"
#include "app/status_lines.h"

namespace tumbra::testing {
namespace {

// Player 1 (human) holds 1, 2 and 8; player 2 (computer) holds 3 and 5.
class SideControlsTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    Hold({{1, 1, 10}, {2, 1, 5}, {8, 1, 4}, {3, 2, 20}, {5, 2, 2}});
    game.state.Players[1].PlayerKind = kKindHuman;
    game.state.Players[1].PlayerName = "Ana";
    game.state.Turn = 1;
    game.state.Phase = 1;
    platform.soundsPlayed.clear();
  }

  std::string Box() const { return game.window.Control(ControlId::TroopMoveNum).text; }
  void SetBox(const std::string& t) { game.window.Control(ControlId::TroopMoveNum).text = t; }
  bool Shown(ControlId id) const { return game.window.Control(id).visible; }
  // Phase 4 with `troops` in the move's source, country 1.
  void Moving(std::int32_t troops, const std::string& box) {
    map().TroopCount(1) = troops;
    game.state.MoveSource = 1;
    game.state.Phase = 4;
    game.state.Flags.MoveSourceChosen = true;
    game.window.Control(ControlId::TroopMoveNum).visible = true;
    SetBox(box);
  }
};

TEST_F(SideControlsTest, PassEndsThePhaseOrTheTurnOnce) {
  struct Case {
    std::int16_t phase;
    std::int16_t turnAfter, phaseAfter;
  };
  for (const Case c : {Case{1, 1, 2}, Case{2, 1, 3}, Case{3, 2, 1}, Case{4, 2, 1}}) {
    game.state.Turn = 1;
    game.state.Phase = c.phase;
    game.state.Flags = TurnFlags{};
    platform.soundsPlayed.clear();
    // A second press while the first still lets events run finds Pass already pressed.
    int presses = 0;
    platform.onDoEvents = [&] {
      if (presses++ == 0) PassTurn(game);
    };
    PassTurn(game);
    platform.onDoEvents = nullptr;
    EXPECT_EQ(game.state.Turn, c.turnAfter) << "phase " << c.phase;
    EXPECT_EQ(game.state.Phase, c.phaseAfter) << "phase " << c.phase;
    ASSERT_EQ(platform.soundsPlayed.size(), 1u);
    EXPECT_NE(platform.soundsPlayed[0].find("ladeda"), std::string::npos);
  }
}

TEST_F(SideControlsTest, CancelGoesBackToChoosingTheSource) {
  Moving(10, "7");
  game.state.Flags.MoveDone = true;
  SetUpPlayerControls(game);
  ASSERT_TRUE(Shown(ControlId::CancelBut));
  CancelMove(game);
  EXPECT_EQ(game.state.Phase, 3);
  EXPECT_FALSE(game.state.Flags.MoveSourceChosen);
  EXPECT_FALSE(game.state.Flags.MoveDone);
  EXPECT_FALSE(Shown(ControlId::CancelBut));
  EXPECT_FALSE(Shown(ControlId::TroopMoveNum));
  EXPECT_TRUE(Shown(ControlId::PassTurnBut));
  EXPECT_EQ(CommentaryText(game),
            " Ana: Choose a country to move troops from, or Pass for no troop movement.");
}

TEST_F(SideControlsTest, NumberButtonsStayWithinOneAndTheSourcesTroops) {
  struct Case {
    std::int32_t troops;
    std::string box;
    void (*press)(Game&);
    std::string after;
  };
  const std::vector<Case> cases = {
      {10, "5", TroopMoveUp, "6"},
      {10, "10", TroopMoveUp, "10"},
      {10, "5", TroopMoveDown, "4"},
      {10, "1", TroopMoveDown, "1"},
      {3, "3", [](Game& g) { TroopMoveFraction(g, 1); }, "1"},  // Int(0.75) is 0, raised to 1
      {1, "1", [](Game& g) { TroopMoveFraction(g, 2); }, "1"},
      {10, "1", [](Game& g) { TroopMoveFraction(g, 1); }, "2"},
      {10, "1", [](Game& g) { TroopMoveFraction(g, 2); }, "5"},
      {10, "1", [](Game& g) { TroopMoveFraction(g, 3); }, "7"},
      {999, "1", [](Game& g) { TroopMoveFraction(g, 3); }, "749"},
      {10, "1", [](Game& g) { TroopMoveFraction(g, 4); }, "10"},
  };
  for (const Case& c : cases) {
    Moving(c.troops, c.box);
    c.press(game);
    EXPECT_EQ(Box(), c.after) << c.troops << " troops, box " << c.box;
  }
}

TEST_F(SideControlsTest, TypedTextBecomesANumberFromOneToTheSourcesTroops) {
  struct Case {
    const char* typed;
    const char* after;
  };
  for (const Case c : {Case{"12a", "1"}, Case{"-5", "1"}, Case{" 7", "1"}, Case{"500", "120"},
                       Case{"99999999999999", "120"}, Case{"", "1"}, Case{"0", "1"},
                       Case{"000", "1"}, Case{"45", "45"}, Case{"120", "120"}, Case{"007", "007"}}) {
    Moving(120, "1");
    TroopMoveNumChanged(game, c.typed);
    EXPECT_EQ(Box(), c.after) << '"' << c.typed << '"';
  }
  // While the box is hidden nothing is checked.
  Moving(120, "1");
  game.window.Control(ControlId::TroopMoveNum).visible = false;
  TroopMoveNumChanged(game, "12a");
  EXPECT_EQ(Box(), "12a");
}

// Which controls a player sees, by kind and phase; at 640 x 480 the troop controls take the
// country panel's place.
TEST_F(SideControlsTest, ControlsFollowThePlayerAndThePhase) {
  using C = ControlId;
  const std::vector<C> watched = {C::PassTurnBut, C::CntryFrame, C::TroopMoveNum, C::TroopMoveUp,
                                  C::TroopMoveDn, C::TroopMoveLbl, C::TroopMoveQtr, C::TroopMoveHlf,
                                  C::TroopMove3Qt, C::TroopMoveAll, C::CancelBut, C::ResignBut};
  struct Case {
    std::int16_t kind;
    std::int32_t countries;
    std::int16_t phase;
    std::int16_t resolution;
    std::vector<C> shown;  // of the watched controls; the rest hidden
  };
  const std::vector<C> troop = {C::TroopMoveNum, C::TroopMoveUp,  C::TroopMoveDn,
                                C::TroopMoveLbl, C::TroopMoveQtr, C::TroopMoveHlf,
                                C::TroopMove3Qt, C::TroopMoveAll, C::CancelBut};
  auto with = [&troop](std::vector<C> v) {
    v.insert(v.end(), troop.begin(), troop.end());
    return v;
  };
  const std::vector<Case> cases = {
      {kKindHuman, 0, 1, 2, {C::CntryFrame}},
      {kKindHuman, 3, 1, 2, {C::CntryFrame}},
      {kKindHuman, 3, 2, 2, {C::PassTurnBut, C::CntryFrame}},
      {kKindHuman, 3, 3, 2, {C::PassTurnBut, C::CntryFrame}},
      {kKindHuman, 3, 4, 2, with({C::PassTurnBut, C::CntryFrame})},
      {kKindHuman, 3, 4, 1, with({C::PassTurnBut})},
      {kKindComputer, 3, 2, 2, {}},
      {kKindNetwork, 3, 4, 2, {}},
      {kKindRemote, 3, 3, 2, {}},
  };
  for (const Case& c : cases) {
    // Start from everything shown, so what the table hides is seen to be hidden.
    for (C id : watched) game.window.Control(id).visible = true;
    if (c.kind != kKindHuman) game.window.Control(C::CntryFrame).visible = false;
    game.state.Players[1].PlayerKind = c.kind;
    game.state.Players[1].PlayerCountries = c.countries;
    game.state.Phase = c.phase;
    game.state.Settings.Resolution = c.resolution;
    SetUpPlayerControls(game);
    for (C id : watched) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
      // Phase 1 and the HQ choice leave the Resign button to the commentary.
      if (id == C::ResignBut && c.kind == kKindHuman && c.phase == 1) continue;
      // The HQ choice touches only Pass and the country panel.
      if (c.countries == 0 && id != C::PassTurnBut && id != C::CntryFrame) continue;
      EXPECT_EQ(Shown(id), expected)
          << "kind " << c.kind << " phase " << c.phase << " control " << static_cast<int>(id);
    }
  }
  // An empty slot leaves everything as it was.
  game.state.Players[1].PlayerKind = kKindInactive;
  game.window.Control(C::PassTurnBut).visible = true;
  SetUpPlayerControls(game);
  EXPECT_TRUE(Shown(C::PassTurnBut));
}

TEST_F(SideControlsTest, PhaseFourAsksForTheNumberBoxFocus) {
  game.state.Phase = 3;
  SetUpPlayerControls(game);
  const auto before = game.window.numberBoxFocus;
  game.state.Phase = 4;
  SetUpPlayerControls(game);
  EXPECT_GT(game.window.numberBoxFocus, before);
}

}  // namespace
}  // namespace tumbra::testing
