// A computer decision lets events run while it works; a game left (or ended) meanwhile must see
// the decision give up: no country, troop or total changes and no sound is heard. One row per
// decision and the moment the game is left.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "ai/ai_attack.h"
#include "ai/ai_hq.h"
#include "ai/ai_move.h"
#include "ai/ai_reinforce.h"
#include "ai_fixture.h"

namespace tumbra::testing {
namespace {

// When the game is left, counted in the decision's looks at the desktop (DoEvents).
enum class Moment {
  FirstLook,       // before anything is scored
  FourthLook,      // in the middle of the scores
  MarkerInFlight,  // while the marker of the chosen country is still in the air
};

// Player 1 decides, in its own turn and the phase of the decision.
struct LeftCase {
  const char* name;
  std::vector<Holding> holdings;
  int phase;
  void (*decide)(Game&);
  Moment moment;
  std::int16_t leftTo;  // the state the game is left in
};

void PrintTo(const LeftCase& c, std::ostream* os) { *os << c.name; }

const LeftCase kLeftCases[] = {
    {"HQChoiceWhileScoring",
     {{6, 0, 40}},
     1,
     [](Game& g) { AIChooseHQ(g, false, 1, 1); },
     Moment::FirstLook,
     kAppRebuildTitle},
    // Player 1 holds 3 and 8 with player 2 next to 3 at 2: eight looks at the threats.
    {"ReinforcementMidwayThroughTheThreats",
     {{3, 1, 5}, {8, 1, 0}, {2, 2, 15}},
     1,
     [](Game& g) { AIReinforce(g, 1, 1); },
     Moment::FourthLook,
     kAppRebuildTitle},
    {"ReinforcementWhileTheMarkerFlies",
     {{3, 1, 5}, {8, 1, 0}, {2, 2, 15}},
     1,
     [](Game& g) { PerformReinforcement(g, 3, 1); },
     Moment::MarkerInFlight,
     kAppRebuildTitle},
    // The game ends (a window holds it) rather than going back to the title.
    {"AttackWhileScoring",
     {{1, 1, 50, kPort}, {2, 2, 10}},
     2,
     [](Game& g) { AIAttack(g, 1, 2); },
     Moment::FirstLook,
     kAppWindowHolds},
    {"MoveWhileScoring",
     {{1, 1, 40}, {4, 1, 0}},
     3,
     [](Game& g) { AIMove(g, 1, 3); },
     Moment::FirstLook,
     kAppRebuildTitle},
};

class AIGameLeftTest : public AIFixture, public ::testing::WithParamInterface<LeftCase> {
 protected:
  // Every country's owner, troops and type, then each player's countries and troops.
  std::vector<std::int64_t> Position() {
    std::vector<std::int64_t> p;
    for (int c = 1; c <= map().NumberOfCountries(); ++c) {
      p.push_back(map().Owner(c));
      p.push_back(map().TroopCount(c));
      p.push_back(map().CountryType(c));
    }
    for (int s = 1; s <= kNumSlots; ++s) {
      p.push_back(player(s).PlayerCountries);
      p.push_back(player(s).PlayerTroops);
    }
    return p;
  }

  // The desktop moves the debris on at every look, and leaves the game at the row's moment.
  void LeaveAt(const LeftCase& c) {
    platform.onDoEvents = [this, &c] {
      ++looks;
      bool now = false;
      switch (c.moment) {
        case Moment::FirstLook: now = looks == 1; break;
        case Moment::FourthLook: now = looks == 4; break;
        case Moment::MarkerInFlight: now = AliveBalls() > 0; break;
      }
      if (now) game.state.AppState = c.leftTo;
      AnimateFrame(game);
    };
  }

  int looks = 0;
};

TEST_P(AIGameLeftTest, TheDecisionGivesUpAndChangesNothing) {
  const LeftCase& c = GetParam();
  Hold(c.holdings);
  const auto before = Position();
  LeaveAt(c);
  AtTurn(1, c.phase);
  c.decide(game);
  // The moment came: the decision looked at the desktop then and the game stayed left.
  ASSERT_EQ(game.state.AppState, c.leftTo) << "looks: " << looks;
  EXPECT_EQ(Position(), before);
  EXPECT_TRUE(platform.soundsPlayed.empty());
}

// The same positions with the game going on: each decision does change the map and is heard, so
// the silence above is the game being left.
TEST_P(AIGameLeftTest, InAGameGoingOnTheDecisionIsMade) {
  const LeftCase& c = GetParam();
  Hold(c.holdings);
  const auto before = Position();
  AtTurn(1, c.phase);
  c.decide(game);
  EXPECT_EQ(game.state.AppState, kAppPlaying);
  EXPECT_NE(Position(), before);
  EXPECT_FALSE(platform.soundsPlayed.empty());
}

INSTANTIATE_TEST_SUITE_P(Decisions, AIGameLeftTest, ::testing::ValuesIn(kLeftCases),
                         [](const ::testing::TestParamInfo<LeftCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tumbra::testing
