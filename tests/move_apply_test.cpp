// Carrying out moves: what the players see and hear around each, for a human at this computer
// and for a computer player, in the order they see it; the one announcement of every move; and
// replayed moves that the rules refuse, which change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/ai_attack.h"
#include "ai/ai_hq.h"
#include "ai/ai_move.h"
#include "ai/ai_reinforce.h"
#include "combat_fixture.h"
#include "rules/bookkeeping.h"
#include "rules/move.h"
#include "rules/move_apply.h"
#include "rules/presentation.h"

namespace tumbra::testing {
namespace {

// Writes down every request of the rules, in order.
class RecordingPresentation : public Presentation {
 public:
  std::vector<std::string> log;
  std::vector<Move> announced;

  void RedrawMap() override { log.push_back("redraw"); }
  void RedrawScreen() override { log.push_back("screen"); }
  void Flash(std::int32_t c) override { log.push_back("flash " + std::to_string(c)); }
  void Play(Cue cue, int) override { log.push_back("sound " + std::to_string(static_cast<int>(cue))); }
  void Explode(std::int32_t c, std::int16_t) override { log.push_back("explode " + std::to_string(c)); }
  void Marker(std::int32_t c, std::int16_t shape, int) override {
    log.push_back("marker " + std::to_string(c) + "/" + std::to_string(shape));
  }
  void RefreshPanels() override { log.push_back("panels"); }
  void RefreshCommentary() override { log.push_back("commentary"); }
  void ShowTroopMoveNumber(std::int64_t n) override { log.push_back("box " + std::to_string(n)); }
  void Announce(const Move& m) override {
    announced.push_back(m);
    log.push_back("announce");
  }
};

std::string Sound(Cue cue) { return "sound " + std::to_string(static_cast<int>(cue)); }

class MoveApplyTest : public CombatFixture {
 protected:
  RecordingPresentation shown;

  // Player 1 holds its HQ 1 (port, 10) and 4 (5); player 2 its HQ 2 (3) and 7 (20); the rest
  // is neutral. (The lake map of the combat tests.)
  void SetUp() override {
    CombatFixture::SetUp();
    Hold({{1, 1, 10, kPort | kHQ}, {4, 1, 5}, {2, 2, 3, kHQ}, {7, 2, 20}, {3, 0, 2}, {6, 0, 4}});
    game.show = &shown;
    game.state.Turn = 1;
  }

  void At(int phase) {
    game.state.Phase = static_cast<std::int16_t>(phase);
    game.state.Flags = TurnFlags{};
  }
};

// The same reinforcement, shown as a click shows it and as a computer's is shown.
TEST_F(MoveApplyTest, AReinforcementIsShownAtOnceForAClickAndMarkedForAComputer) {
  At(1);
  ASSERT_TRUE(ApplyMove(game, Reinforcement(1, 4), MoveShow::AtOnce));
  EXPECT_EQ(shown.log, (std::vector<std::string>{"announce", "redraw", Sound(Cue::TroopsDown),
                                                 "flash 4", "redraw"}));
  EXPECT_TRUE(game.state.Flags.ReinforcementsPlaced);
  EXPECT_EQ(map().TroopCount(4), 5 + 3 * 2);

  shown.log.clear();
  At(1);
  ASSERT_TRUE(ApplyMove(game, Reinforcement(1, 4), MoveShow::Marked));
  EXPECT_EQ(shown.log, (std::vector<std::string>{"announce", "marker 4/5", "redraw", "flash 4",
                                                 "redraw", Sound(Cue::TroopsDown)}));
  EXPECT_EQ(CheckBookkeeping(game), "");
}

TEST_F(MoveApplyTest, AComputersTroopMoveLeavesFirstAndArrivesAfterItsMarkers) {
  At(3);
  ASSERT_TRUE(ApplyMove(game, TroopMove(1, 3, 1, 4, 6), MoveShow::Marked));
  EXPECT_EQ(shown.log,
            (std::vector<std::string>{"announce", "commentary", "flash 1", "redraw", "marker 4/5",
                                      "marker 1/6", Sound(Cue::TroopsUp), "flash 4", "redraw",
                                      Sound(Cue::TroopsDown)}));
  EXPECT_EQ(map().TroopCount(1), 4);
  EXPECT_EQ(map().TroopCount(4), 11);
  EXPECT_TRUE(game.state.Flags.MoveDone);
  EXPECT_EQ(CheckBookkeeping(game), "");
}

TEST_F(MoveApplyTest, AClickedTroopMoveShowsWhatFitsInTheBox) {
  At(4);
  map().TroopCount(4) = 995;
  Hold({});
  game.state.MoveSource = 1;
  ASSERT_TRUE(ApplyMove(game, TroopMove(1, 4, 1, 4, 10), MoveShow::AtOnce));
  EXPECT_EQ(shown.log.at(1), "box 4") << "only what fits under 999 moves";
  EXPECT_EQ(map().TroopCount(4), 999);
  EXPECT_EQ(map().TroopCount(1), 6);
  EXPECT_EQ(CheckBookkeeping(game), "");
}

// An attack is never marked: its explosion shows it.
TEST_F(MoveApplyTest, AnAttackExplodesAndIsAnnouncedOnce) {
  At(2);
  ASSERT_TRUE(ApplyMove(game, ActionOn(1, 2), MoveShow::Marked));
  EXPECT_EQ(shown.announced, (std::vector<Move>{ActionOn(1, 2)}));
  EXPECT_EQ(std::count(shown.log.begin(), shown.log.end(), "explode 2"), 1);
  EXPECT_EQ(std::count_if(shown.log.begin(), shown.log.end(),
                          [](const std::string& s) { return s.rfind("marker", 0) == 0; }),
            0);
  EXPECT_EQ(player(2).PlayerCountries, -1) << "the HQ fell";
  EXPECT_TRUE(game.state.Flags.ActionTaken);
  EXPECT_EQ(CheckBookkeeping(game), "");
}

TEST_F(MoveApplyTest, ASourceChoiceIsAnnouncedWithItsWholeMoveOnly) {
  At(3);
  ASSERT_TRUE(ApplyMove(game, SourceChoice(1, 1), MoveShow::AtOnce));
  EXPECT_TRUE(shown.announced.empty());
  EXPECT_EQ(game.state.MoveSource, 1);
  EXPECT_TRUE(game.state.Flags.MoveSourceChosen);
}

// Replayed moves that the rules refuse are dropped whole: no troops made or lost, no HQ taken
// twice, no country annexed out of reach, and nothing shown or announced.
TEST_F(MoveApplyTest, RefusedReplaysChangeNothing) {
  struct Case {
    const char* what;
    int turn, phase;
    void (*replay)(GameCore&);
  };
  const Case cases[] = {
      {"a troop move out of an enemy country", 1, 3,
       [](GameCore& g) { PerformTroopMove(g, 2, 1, 3, 1); }},
      {"an HQ taken on an enemy HQ", 3, 1, [](GameCore& g) { PerformHQChoice(g, 2, 3); }},
      {"an annexation out of reach", 1, 2, [](GameCore& g) { PerformAttackAction(g, 8, 1); }},
      {"a reinforcement of an enemy country", 1, 1,
       [](GameCore& g) { PerformReinforcement(g, 7, 1); }},
      {"a move in another player's turn", 2, 3,
       [](GameCore& g) { PerformTroopMove(g, 1, 4, 3, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    game.state.Turn = static_cast<std::int16_t>(c.turn);
    At(c.phase);
    const Map before = map();
    const GameState state = game.state;
    c.replay(game);
    for (int country = 1; country <= map().NumberOfCountries(); ++country) {
      EXPECT_EQ(map().Owner(country), before.Owner(country)) << country;
      EXPECT_EQ(map().TroopCount(country), before.TroopCount(country)) << country;
      EXPECT_EQ(map().CountryType(country), before.CountryType(country)) << country;
    }
    for (int p = 1; p <= kNumSlots; ++p) {
      EXPECT_EQ(player(p).PlayerCountries, state.Players[p].PlayerCountries);
      EXPECT_EQ(player(p).PlayerTroops, state.Players[p].PlayerTroops);
    }
    EXPECT_TRUE(shown.log.empty());
    EXPECT_EQ(CheckBookkeeping(game), "");
  }
}

}  // namespace
}  // namespace tumbra::testing
