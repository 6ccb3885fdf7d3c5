// Clicks of a human player on the lake map: every refusal with its message and nothing else
// changed, then what each accepted action does to the map, the flags, the sound and the turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/move.h"
#include "combat_fixture.h"
#include "app/player_actions.h"
#include "app/status_lines.h"

namespace tumbra::testing {
namespace {

// One text for two refusals: reinforcing a full country in phase 1 and moving into one in phase 4.
constexpr const char* kMaxed =
    "This country is already maxed out.  The maximum allowable population of any country is 999.";

// Player 1 (colour 7) holds 1, 2 and 8; player 2 holds 3 and 5; 4, 6 and 7 are neutral.
class PlayerActionsTest : public CombatFixture {
 protected:
  // Table tests call this again for every case: everything a case may change starts afresh.
  void SetUp() override {
    game.state.Settings = StartSettings();
    game.state.Flags = TurnFlags{};
    game.state.MoveSource = 0;
    SetOopsie(game, "");
    platform.soundsPlayed.clear();
    CombatFixture::SetUp();
    // The colour number also ends the names of the sounds expected below, such as dn7.wav and
    // fanfare7.wav.
    game.state.Players[1].PlayerColor = 7;
    Base();
  }

  void Base() {
    // Each entry is country, owner and troops. Player 1 starts with 3 countries and 19 troops.
    Hold({{1, 1, 10}, {2, 1, 5}, {8, 1, 4}, {3, 2, 20}, {5, 2, 2}, {4, 0, 3}, {6, 0, 0}, {7, 0, 1}});
  }

  // The click, with the game's own turn and phase as the main window passes them.
  void Click(std::int32_t country, std::int16_t phase) {
    // Set for each click, because an accepted action before it may have moved the turn or the
    // phase on.
    game.state.Turn = 1;
    game.state.Phase = phase;
    DoAction(game, country, game.state.Turn, game.state.Phase);
  }

  std::string Sfx(const std::string& name) const { return game.state.SfxFolder + name; }
  std::string Box() const { return game.window.Control(ControlId::TroopMoveNum).text; }
  void SetBox(const std::string& text) { game.window.Control(ControlId::TroopMoveNum).text = text; }
  bool Flashing(std::int32_t c) {
    std::int32_t p = 2;
    return map().Flash(c, p) != 0;
  }

  // Everything a refused click must leave alone.
  struct Snapshot {
    // Five values per country: owner, troops, type, colour and whether it flashes.
    std::vector<std::int32_t> cells;
    TurnFlags flags;
    std::int32_t moveSource;
    std::int16_t turn, phase;
    std::vector<std::int32_t> totals;
    std::string box;
    // Compares the flags one by one, so a flag added to TurnFlags is not covered until it is named
    // here. The message and the sounds are left out of the snapshot because a refusal is meant to
    // change those.
    bool operator==(const Snapshot& o) const {
      return cells == o.cells && flags.ReinforcementsPlaced == o.flags.ReinforcementsPlaced &&
             flags.ActionTaken == o.flags.ActionTaken &&
             flags.MoveSourceChosen == o.flags.MoveSourceChosen && flags.MoveDone == o.flags.MoveDone &&
             moveSource == o.moveSource && turn == o.turn && phase == o.phase && totals == o.totals &&
             box == o.box;
    }
  };
  Snapshot Take() {
    // The values follow the order in which Snapshot declares its members; the two empty lists are
    // filled below.
    Snapshot s{{}, game.state.Flags, game.state.MoveSource, game.state.Turn, game.state.Phase, {}, Box()};
    for (int c = 1; c <= map().NumberOfCountries(); ++c) {
      s.cells.insert(s.cells.end(), {map().Owner(c), map().TroopCount(c), map().CountryType(c),
                                     map().CountryColor(c), Flashing(c) ? 1 : 0});
    }
    for (int p = 1; p <= kNumSlots; ++p)
      s.totals.insert(s.totals.end(), {player(p).PlayerCountries, player(p).PlayerTroops});
    return s;
  }
};

struct Refusal {
  const char* what;
  std::int16_t phase;
  std::int32_t country;
  // Laid over the base position before the click; prepare runs after them.
  std::vector<Holding> changes;
  std::function<void(Game&)> prepare;
  const char* message;  // empty: ignored without a word or a sound
};

TEST_F(PlayerActionsTest, RefusedClicksSayWhyAndChangeNothing) {
  auto none = [](Game&) {};
  // A valid source and amount, so that the destination or the flag set by the case is what gets
  // the click refused.
  auto moveFrom1 = [](Game& g) {
    g.state.MoveSource = 1;
    g.window.Control(ControlId::TroopMoveNum).text = "5";
  };
  // Takes all three countries from player 1, which turns a click in phase 1 into the choice of an
  // HQ.
  const std::vector<Holding> noHQYet = {{1, 0, 10}, {2, 0, 5}, {8, 0, 4}};
  // Each case breaks one condition of an otherwise acceptable click. Strength is summed over
  // neighbours: in the equal case, country 2 brings 5 against the 3 in country 3 plus the 2 in its
  // neighbour 5, and a tie is not enough.
  const std::vector<Refusal> cases = {
      {"HQ chosen automatically", 1, 4, noHQYet, [](Game& g) { g.state.Settings.HQSelect = 2; }, ""},
      {"HQ on a taken country", 1, 3, noHQYet, none, "That country is already taken."},
      {"reinforcements already placed", 1, 1, {}, [](Game& g) { g.state.Flags.ReinforcementsPlaced = true; }, ""},
      {"no bonus troops", 1, 1, {}, [](Game& g) { g.state.Settings.BonusTroops = 0; }, ""},
      {"reinforce another's", 1, 3, {}, none, "You must put troops in your own country."},
      {"reinforce a neutral", 1, 4, {}, none, "You must put troops in your own country."},
      {"reinforce 999", 1, 1, {{1, 1, 999}}, none, kMaxed},
      {"action already taken", 2, 4, {}, [](Game& g) { g.state.Flags.ActionTaken = true; }, ""},
      {"port inland", 2, 8, {}, none, "To build a port, a country must border a body of water."},
      {"second port", 2, 1, {{1, 1, 10, kPort}}, none, "That country already has a port."},
      {"attack out of reach", 2, 5, {{8, 1, 0}}, none, "You cannot reach that country to attack it."},
      {"attack equal to defence", 2, 3, {{3, 2, 3}}, none,
       "You do not yet have enough strength to attack that country."},
      {"attack below defence", 2, 3, {}, none, "You do not yet have enough strength to attack that country."},
      {"annex without a port on its lake", 2, 6, {}, none, "You cannot reach that country to annex it."},
      {"source already chosen", 3, 1, {}, [](Game& g) { g.state.Flags.MoveSourceChosen = true; }, ""},
      {"source another's", 3, 3, {}, none, "You must move troops from your own country."},
      {"source neutral", 3, 4, {}, none, "You must move troops from your own country."},
      {"source empty", 3, 8, {{8, 1, 0}}, none, "There are no troops in that country."},
      {"move already done", 4, 2, {}, [&](Game& g) { moveFrom1(g); g.state.Flags.MoveDone = true; }, ""},
      {"no source", 4, 2, {}, [](Game& g) { g.state.MoveSource = 0; g.window.Control(ControlId::TroopMoveNum).text = "5"; }, ""},
      {"box reads 0", 4, 2, {}, [](Game& g) { g.state.MoveSource = 1; g.window.Control(ControlId::TroopMoveNum).text = "0"; }, ""},
      {"box unreadable", 4, 2, {}, [](Game& g) { g.state.MoveSource = 1; g.window.Control(ControlId::TroopMoveNum).text = "x"; }, ""},
      {"to another's", 4, 3, {}, moveFrom1, "You must move troops to your own country."},
      {"to a neutral", 4, 4, {}, moveFrom1, "You must move troops to your own country."},
      {"to the source", 4, 1, {}, moveFrom1, "You must move troops to a different country."},
      {"to a full country", 4, 2, {{2, 1, 999}}, moveFrom1, kMaxed},
      {"out of reach", 4, 8, {}, moveFrom1, "Your troops cannot reach that country."},
      {"across the lake without a port", 4, 5, {{5, 1, 2}}, moveFrom1, "Your troops cannot reach that country."},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Hold({});
    for (const Holding& h : c.changes) Hold({h});
    c.prepare(game);
    game.state.Turn = 1;
    game.state.Phase = c.phase;
    platform.soundsPlayed.clear();
    // Taken after the changes and prepare, so that the set-up of the case does not count as an
    // effect of the click.
    const Snapshot before = Take();
    DoAction(game, c.country, game.state.Turn, game.state.Phase);
    EXPECT_EQ(game.window.Control(ControlId::Oopsie).text, c.message);
    const std::vector<std::string> error = {Sfx("booboo.wav")};
    // An empty message demands silence too; any other goes with exactly one error sound.
    EXPECT_EQ(platform.soundsPlayed, std::string(c.message).empty() ? std::vector<std::string>{} : error);
    EXPECT_TRUE(Take() == before);
  }
}

TEST_F(PlayerActionsTest, ClicksOutsideTheCountriesDoNothing) {
  // Both sides of the valid range of 1 to 8, with 0 and 9 as its nearest neighbours, and some
  // numbers far outside.
  for (std::int32_t country : {0, -3, 9, 999, 1005}) {
    SCOPED_TRACE(country);
    const Snapshot before = Take();
    Click(country, 1);
    EXPECT_TRUE(platform.soundsPlayed.empty());
    EXPECT_TRUE(Take() == before);
  }
}

TEST_F(PlayerActionsTest, FirstCountryBecomesTheHQAndEndsTheTurn) {
  // With no country left, the next click in phase 1 chooses the HQ.
  Hold({{1, 0, 10}, {2, 0, 5}, {8, 0, 4}});
  Click(4, 1);
  EXPECT_EQ(map().Owner(4), 1);
  // Masked, so that other type bits do not matter here.
  EXPECT_EQ(map().CountryType(4) & kHQ, kHQ);
  EXPECT_EQ(map().CountryColor(4), 7);
  EXPECT_EQ(player(1).PlayerCountries, 1);
  EXPECT_EQ(player(1).PlayerTroops, 3);  // the neutral troops come with it
  EXPECT_EQ(platform.soundsPlayed, std::vector<std::string>{Sfx("fanfare7.wav")});
  // Unlike reinforcing, annexing or moving, the choice of an HQ leaves the country without a
  // flash.
  EXPECT_FALSE(Flashing(4));
  // The choice uses up the whole turn: player 2 is next, in phase 1, and player 1 gets no
  // reinforcements this time.
  EXPECT_EQ(game.state.Turn, 2);
  EXPECT_EQ(game.state.Phase, 1);
}

TEST_F(PlayerActionsTest, ReinforcementsStopAt999AndCountOnlyWhatWasAdded) {
  struct Case {
    std::int32_t troops, after;
  };
  // Five countries with BonusTroops 3 bring 15.
  for (const Case c : {Case{10, 25}, Case{990, 999}, Case{998, 999}}) {
    SCOPED_TRACE(c.troops);
    SetUp();
    // Countries 4 and 6 join without troops. They raise the count from three to five, which sets
    // the size of the reinforcement.
    Hold({{1, 1, c.troops}, {4, 1, 0}, {6, 1, 0}});
    game.state.Settings.BonusTroops = 3;
    const std::int32_t total = player(1).PlayerTroops;
    Click(1, 1);
    EXPECT_EQ(map().TroopCount(1), c.after);
    // The total grows by what was really added: 15 from 10 troops, 9 from 990 and 1 from 998.
    // Whatever does not fit under 999 is lost.
    EXPECT_EQ(player(1).PlayerTroops, total + c.after - c.troops);
    EXPECT_TRUE(game.state.Flags.ReinforcementsPlaced);
    EXPECT_TRUE(Flashing(1));
    EXPECT_EQ(platform.soundsPlayed, std::vector<std::string>{Sfx("dn7.wav")});
    // Placing troops moves on to phase 2 within the same turn.
    EXPECT_EQ(game.state.Phase, 2);
    EXPECT_EQ(game.state.Turn, 1);
  }
}

TEST_F(PlayerActionsTest, PortAttackAndAnnexTakeTheTurnsOneAction) {
  struct Case {
    const char* what;
    std::vector<Holding> changes;
    std::int32_t country;
    int owner;
    std::int16_t type;
    // Troops in the clicked country afterwards. The captured country ends with 0, while an annexed
    // one keeps the neutral troops it had.
    std::int32_t troops;
    const char* soundStem;
  };
  const std::vector<Case> cases = {
      {"port", {}, 1, 1, kPort, 10, "port"},
      // 8 brings 4 against the 2 of country 5, whose neighbour 3 is empty.
      {"attack", {{3, 2, 0}}, 5, 1, 0, 0, "mdexp"},
      {"annex over land", {}, 7, 1, 0, 1, "fanfare"},
      {"annex across the lake", {{1, 1, 10, kPort}}, 6, 1, 0, 0, "fanfare"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (const Holding& h : c.changes) Hold({h});
    const std::int32_t countries = player(1).PlayerCountries;
    Click(c.country, 2);
    EXPECT_EQ(map().Owner(c.country), c.owner);
    EXPECT_EQ(map().CountryType(c.country), c.type);
    EXPECT_EQ(map().TroopCount(c.country), c.troops);
    // Attack and annexation add one country; a port is built in a country already held.
    EXPECT_EQ(player(1).PlayerCountries, countries + (c.owner == 1 && c.type != kPort ? 1 : 0));
    EXPECT_TRUE(game.state.Flags.ActionTaken);
    EXPECT_TRUE(Flashing(c.country));
    // The stem leaves off the number; the check after the loop looks at one full name.
    EXPECT_EQ(LastSoundStem(), c.soundStem);
    EXPECT_EQ(game.state.Phase, 3);
    EXPECT_EQ(game.window.Control(ControlId::Oopsie).text, "");
  }
  // The list still holds the sounds of the last case, because SetUp clears it at the start of a
  // case and not at the end.
  EXPECT_EQ(platform.soundsPlayed.back(), Sfx("fanfare7.wav"));
}

// 1 and 2 share lake a, 2 and 3 share lake b; no country touches another over land.
TEST_F(PlayerActionsTest, AnnexAcrossWaterNeedsAPortOnThatVeryLake) {
  // In the drawing digits are countries and letters are lakes. UseWorld comes before Hold, which
  // places owners and troops on the new map.
  UseWorld({"11a22b33", "11a22b33"});
  Hold({{1, 1, 5, kPort}, {2, 0, 1}, {3, 0, 1}});
  // Country 1 has its port on lake a, while country 3 lies on lake b, so the port does not help.
  Click(3, 2);
  EXPECT_EQ(game.window.Control(ControlId::Oopsie).text, "You cannot reach that country to annex it.");
  EXPECT_EQ(map().Owner(3), 0);
  // The refused click did not use up the action, so a second one in the same turn is accepted.
  Click(2, 2);
  EXPECT_EQ(map().Owner(2), 1);  // the annexed country needs no port of its own
}

TEST_F(PlayerActionsTest, SourceOfAMoveFillsTheBoxWithAllItsTroops) {
  // An older source that the new choice has to replace.
  game.state.MoveSource = 5;
  Click(1, 3);
  EXPECT_EQ(game.state.MoveSource, 1);
  EXPECT_TRUE(game.state.Flags.MoveSourceChosen);
  EXPECT_EQ(Box(), "10");
  EXPECT_EQ(game.state.Phase, 4);
  EXPECT_TRUE(Flashing(1));
  EXPECT_EQ(platform.soundsPlayed, std::vector<std::string>{Sfx("up7.wav")});
  EXPECT_EQ(map().TroopCount(1), 10);  // nothing moves yet
}

TEST_F(PlayerActionsTest, RefusedSourceStillForgetsTheOldOne) {
  // The refusal table starts its phase 3 cases with no source, so this clearing does not show
  // there. Here the click on another player's country is refused, yet the old source 2 is gone.
  game.state.MoveSource = 2;
  Click(3, 3);
  EXPECT_EQ(game.state.MoveSource, 0);
  EXPECT_EQ(game.state.Phase, 3);
}

TEST_F(PlayerActionsTest, MoveTakesWhatFitsUnder999AndNoMoreThanTheSourceHolds) {
  struct Case {
    const char* box;
    std::int32_t source, destination;
    std::int32_t sourceAfter, destinationAfter;
    const char* boxAfter;
  };
  // The number moved is the smallest of three: the box, the troops at the source and the room left
  // under 999. For 20 in the box, 30 at the source and 990 at the destination that is 9, which
  // leaves 21 and 999.
  const Case cases[] = {
      {"4", 10, 5, 6, 9, "4"},
      {"20", 30, 990, 21, 999, "9"},  // 9 fit, the other 11 stay home
      {"1", 5, 998, 4, 999, "1"},
      {" 7 troops", 10, 0, 3, 7, "7"},  // read leniently
      {"50", 10, 0, 0, 10, "10"},      // no troops out of nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    SetUp();
    Hold({{1, 1, c.source}, {2, 1, c.destination}});
    // Set directly, in place of the phase 3 click that would also fill the box with all the
    // troops.
    game.state.MoveSource = 1;
    SetBox(c.box);
    const std::int32_t total = player(1).PlayerTroops;
    Click(2, 4);
    EXPECT_EQ(map().TroopCount(1), c.sourceAfter);
    EXPECT_EQ(map().TroopCount(2), c.destinationAfter);
    // The box is rewritten with the number that really moved, so 50 becomes 10 when the source
    // holds 10.
    EXPECT_EQ(Box(), c.boxAfter);
    // Both countries belong to player 1, so a move must not change its total.
    EXPECT_EQ(player(1).PlayerTroops, total);
    EXPECT_TRUE(Flashing(2));
    EXPECT_EQ(platform.soundsPlayed, std::vector<std::string>{Sfx("dn7.wav")});
    // The move is the last step of a turn: player 2 follows, in phase 1.
    EXPECT_EQ(game.state.Turn, 2);
    EXPECT_EQ(game.state.Phase, 1);
  }
}

TEST_F(PlayerActionsTest, MoveCrossesTheLakeFromAPortedSource) {
  // The port is at the source, and country 5 needs none. Without it the same crossing is refused,
  // as the table above shows.
  Hold({{1, 1, 10, kPort}, {5, 1, 2}});
  game.state.MoveSource = 1;
  SetBox("6");
  Click(5, 4);
  EXPECT_EQ(map().TroopCount(5), 8);
  EXPECT_EQ(map().TroopCount(1), 4);
}

// A second click that arrives while the first is still being carried out finds the step done.
TEST_F(PlayerActionsTest, ClickDuringTheActionFindsItDone) {
  game.state.Settings.BonusTroops = 1;
  // Lets the inner click happen once; its own action may let events through too and would
  // otherwise call this hook again.
  bool once = false;
  platform.onDoEvents = [&] {
    if (once) return;
    once = true;
    // The inner click brings its own turn 1 and phase 1, as if nothing had happened yet, so it has
    // to be the state kept in the game that turns it away.
    std::int16_t turn = 1, phase = 1;
    DoAction(game, 2, turn, phase);
  };
  Click(1, 1);
  // Three countries with one bonus troop each make 10 into 13. Country 2 stays at 5, so the inner
  // click added nothing.
  EXPECT_EQ(map().TroopCount(1), 13);
  EXPECT_EQ(map().TroopCount(2), 5);
}

// Three digits for each part: troops times 1000000, plus source times 1000, plus destination, so
// 9, 12 and 345 give 9012345. The largest value tried, 999998998, still fits a signed 32-bit
// integer.
TEST(TroopMovePacking, TroopsSourceAndDestinationEachKeepTheirDigits) {
  EXPECT_EQ(PackTroopMove(9, 12, 345), 9012345);
  EXPECT_EQ(PackTroopMove(999, 998, 998), 999998998);
  EXPECT_EQ(PackTroopMove(1, 1, 1), 1001001);
}

}  // namespace
}  // namespace tumbra::testing
