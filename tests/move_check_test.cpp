// Every rule of the move check on one small position, as a table: who may move, in which phase,
// what is refused with which line and what is simply not for now. The same check serves a
// human's click, a computer's decision and a replayed move.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "combat_fixture.h"
#include "rules/move.h"
#include "rules/move_check.h"

namespace tumbra::testing {
namespace {

using V = MoveVerdict;

class MoveCheckTest : public CombatFixture {
 public:
  // Cases change the position through this.
  void Set(std::initializer_list<Holding> holdings) { Hold(holdings); }

 protected:
  // Player 1 holds its HQ 1 (port, 10) and 4 (5); player 2 its HQ 2 (3) and 7 (999); 3, 5, 6
  // and 8 are neutral; player 3 has still to choose its HQ.
  //   1 touches 2 4      2 touches 1 3      3 touches 2 5      4 touches 1 6
  //   5 touches 3 8      6 touches 4 7      7 touches 6 8      8 touches 5 7
  //   1, 2, 4, 5, 6 and 7 lie on the lake.
  void SetUp() override {
    CombatFixture::SetUp();
    Hold({{1, 1, 10, kPort | kHQ}, {4, 1, 5}, {2, 2, 3, kHQ}, {7, 2, 999}, {3, 0, 2}, {5, 0, 0},
          {6, 0, 4}, {8, 0, 1}});
    game.state.Turn = 1;
  }
};

struct Case {
  const char* name;
  int phase;  // the game's phase
  Move move;
  V::Kind kind;
  const char* reason = "";
  std::function<void(MoveCheckTest&, GameState&, Map&)> before = {};
};

// A failing case names itself rather than its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr const char* kNoReach = "You cannot reach that country to attack it.";

const Case kCases[] = {
    // Whose move it is.
    {"AnotherPlayersTurn", 1, Reinforcement(2, 2), V::Ignored},
    {"NoSuchPlayer", 1, Reinforcement(7, 1), V::Ignored},
    {"APlayerWhoIsOut", 1, Reinforcement(1, 1), V::Ignored,
     "", [](auto&, GameState& s, Map&) { s.Players[1].PlayerCountries = -1; }},
    {"NoGameRunning", 1, Reinforcement(1, 1), V::Ignored,
     "", [](auto&, GameState& s, Map&) { s.AppState = kAppTitle; }},
    {"ACountryOffTheMap", 1, Reinforcement(1, 9), V::Ignored},
    {"TheWrongPhase", 2, Reinforcement(1, 1), V::Ignored},
    // The HQ choice, for a player without a country.
    {"HQOnANeutralCountry", 1, HQChoice(3, 1, 3), V::Legal,
     "", [](auto&, GameState& s, Map&) { s.Turn = 3; }},
    {"HQOnAnEnemyHQ", 1, HQChoice(3, 1, 2), V::Refused, "That country is already taken.",
     [](auto&, GameState& s, Map&) { s.Turn = 3; }},
    {"HQWhenTheGameChoosesThem", 1, HQChoice(3, 1, 3), V::Ignored,
     "", [](auto&, GameState& s, Map&) { s.Turn = 3, s.Settings.HQSelect = kHQAutomatic; }},
    {"AnythingButAnHQBeforeIt", 1, Reinforcement(3, 3), V::Ignored,
     "", [](auto&, GameState& s, Map&) { s.Turn = 3; }},
    {"AnHQForAPlayerWhoHasOne", 1, HQChoice(1, 1, 3), V::Ignored},
    // Phase 1.
    {"ReinforceOwn", 1, Reinforcement(1, 4), V::Legal},
    {"ReinforceEnemy", 1, Reinforcement(1, 2), V::Refused, "You must put troops in your own country."},
    {"ReinforceFull", 1, Reinforcement(1, 4), V::Refused, kMaxedOut,
     [](auto&, GameState&, Map& m) { m.TroopCount(4) = 999; }},
    {"ReinforceTwice", 1, Reinforcement(1, 4), V::Ignored,
     "", [](auto&, GameState& s, Map&) { s.Flags.ReinforcementsPlaced = true; }},
    {"ReinforceWithoutBonus", 1, Reinforcement(1, 4), V::Ignored,
     "", [](auto&, GameState& s, Map&) { s.Settings.BonusTroops = 0; }},
    // Phase 2.
    {"PortOnOwnCoast", 2, ActionOn(1, 4), V::Legal},
    {"PortTwice", 2, ActionOn(1, 1), V::Refused, "That country already has a port."},
    {"PortInland", 2, ActionOn(1, 3), V::Refused,
     "To build a port, a country must border a body of water.",
     [](MoveCheckTest& t, GameState&, Map&) { t.Set({{3, 1, 2}}); }},
    {"AttackStronger", 2, ActionOn(1, 2), V::Legal},
    {"AttackTooStrong", 2, ActionOn(1, 7), V::Refused,
     "You do not yet have enough strength to attack that country."},
    {"AttackOutOfReach", 2, ActionOn(1, 8), V::Refused, kNoReach,
     [](MoveCheckTest& t, GameState&, Map&) { t.Set({{8, 2, 1}}); }},
    {"AnnexOverLand", 2, ActionOn(1, 6), V::Legal},
    {"AnnexAcrossTheLakeFromAPort", 2, ActionOn(1, 5), V::Legal},
    {"AnnexOutOfReach", 2, ActionOn(1, 8), V::Refused, "You cannot reach that country to annex it."},
    {"ActTwice", 2, ActionOn(1, 6), V::Ignored,
     "", [](auto&, GameState& s, Map&) { s.Flags.ActionTaken = true; }},
    // Phase 3, a human's source.
    {"SourceOwn", 3, SourceChoice(1, 4), V::Legal},
    {"SourceEnemy", 3, SourceChoice(1, 2), V::Refused, "You must move troops from your own country."},
    {"SourceEmpty", 3, SourceChoice(1, 4), V::Refused, "There are no troops in that country.",
     [](auto&, GameState&, Map& m) { m.TroopCount(4) = 0; }},
    // A whole troop move from phase 3, as computers and replays make it.
    {"MoveOverLand", 3, TroopMove(1, 3, 1, 4, 10), V::Legal},
    {"MoveOutOfAnEnemyCountry", 3, TroopMove(1, 3, 2, 1, 3), V::Refused,
     "You must move troops from your own country."},
    {"MoveIntoAnEnemyCountry", 3, TroopMove(1, 3, 1, 2, 3), V::Refused,
     "You must move troops to your own country."},
    {"MoveInPlace", 3, TroopMove(1, 3, 1, 1, 3), V::Refused,
     "You must move troops to a different country."},
    {"MoveIntoAFullCountry", 3, TroopMove(1, 3, 1, 4, 3), V::Refused, kMaxedOut,
     [](auto&, GameState&, Map& m) { m.TroopCount(4) = 999; }},
    {"MoveOutOfReach", 3, TroopMove(1, 3, 4, 3, 3), V::Refused,
     "Your troops cannot reach that country.",
     [](MoveCheckTest& t, GameState&, Map&) { t.Set({{3, 1, 2}}); }},
    {"MoveAcrossTheLakeFromAPort", 3, TroopMove(1, 3, 1, 5, 3), V::Legal,
     "", [](MoveCheckTest& t, GameState&, Map&) { t.Set({{5, 1, 0}}); }},
    {"MoveAcrossTheLakeWithoutAPort", 3, TroopMove(1, 3, 4, 5, 3), V::Refused,
     "Your troops cannot reach that country.",
     [](MoveCheckTest& t, GameState&, Map&) { t.Set({{5, 1, 0}}); }},
    {"MoveMoreThanTheSourceHolds", 3, TroopMove(1, 3, 1, 4, 11), V::Ignored},
    {"MoveNothing", 3, TroopMove(1, 3, 1, 4, 0), V::Ignored},
    {"MoveTwice", 3, TroopMove(1, 3, 1, 4, 1), V::Ignored,
     "", [](auto&, GameState& s, Map&) { s.Flags.MoveDone = true; }},
    // Phase 4, from the source chosen in phase 3.
    {"MoveFromTheChosenSource", 4, TroopMove(1, 4, 1, 4, 2), V::Legal,
     "", [](auto&, GameState& s, Map&) { s.MoveSource = 1, s.Flags.MoveSourceChosen = true; }},
    {"MoveFromAnotherSource", 4, TroopMove(1, 4, 4, 1, 2), V::Ignored,
     "", [](auto&, GameState& s, Map&) { s.MoveSource = 1, s.Flags.MoveSourceChosen = true; }},
    {"AWholeMoveAfterASourceWasChosen", 3, TroopMove(1, 3, 1, 4, 2), V::Ignored,
     "", [](auto&, GameState& s, Map&) { s.MoveSource = 1, s.Flags.MoveSourceChosen = true; }},
    // Passing.
    {"PassReinforcements", 1, PassMove(1, 1), V::Legal},
    {"PassTwice", 2, PassMove(1, 2), V::Ignored,
     "", [](auto&, GameState& s, Map&) { s.Flags.PassPressed = true; }},
    {"PassAnotherPhase", 2, PassMove(1, 1), V::Ignored},
    {"PassTheMoveBeforeItsSource", 3, PassMove(1, 4), V::Legal},
    // Resigning: at the start of one's own turn, while another player still holds countries.
    {"ResignAtTheStartOfTheTurn", 1, ResignMove(1, 1), V::Legal},
    {"ResignLaterInTheTurn", 2, ResignMove(1, 2), V::Ignored},
    {"ResignOutOfTurn", 1, ResignMove(2, 1), V::Ignored},
    {"ResignAsTheOnlyOwner", 1, ResignMove(1, 1), V::Ignored,
     "", [](auto&, GameState& s, Map&) { s.Players[2].PlayerCountries = 0; }},
};

class MoveCheckTable : public MoveCheckTest, public ::testing::WithParamInterface<Case> {};

TEST_P(MoveCheckTable, GivesTheVerdictAndTheLine) {
  const Case& c = GetParam();
  game.state.Phase = static_cast<std::int16_t>(c.phase);
  if (c.before) c.before(*this, game.state, map());
  const Map before = map();
  const MoveVerdict v = CheckMove(game, c.move);
  EXPECT_EQ(v.kind, c.kind);
  EXPECT_EQ(v.reason, c.reason);
  // A check changes nothing of the position.
  for (int country = 1; country <= map().NumberOfCountries(); ++country) {
    EXPECT_EQ(map().Owner(country), before.Owner(country));
    EXPECT_EQ(map().TroopCount(country), before.TroopCount(country));
    EXPECT_EQ(map().CountryType(country), before.CountryType(country));
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, MoveCheckTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace tumbra::testing
