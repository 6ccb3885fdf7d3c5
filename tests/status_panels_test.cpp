/*
 * Checks what the game window shows for a given game state: the commentary line, the player panel
 * and the country panel, and what a click on a name in either panel does. A test writes owners,
 * kinds, turn and phase into the state, calls the function under test directly, then compares the
 * labels, colours and buttons left in game.window; the rename tests also read the platform's
 * record of sounds and windows. The country panel draws from game.state.Strength, so that must be
 * set or calculated before PopulateCountryFrame. Several tests first plant a wrong value, so that
 * a missing write shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "app/messages.h"
#include "app/panel_clicks.h"
#include "app/status_lines.h"
#include "app/status_panels.h"
#include "rules/strength.h"
#include "turn_fixture.h"

namespace tumbra::testing {
namespace {

// Starts a test inside a running game, because UpdateMessages changes nothing outside one. Place
// names follow from the numbers: country 5 is "Land5", and water 1, which the panels address as
// 1001, is "Lake Ova".
class PanelTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    game.state.AppState = kAppPlaying;
    for (int c = 1; c <= game.map->NumberOfCountries(); ++c) {
      game.map->CountryName(c) = "Land" + std::to_string(c);
      game.map->CountryColor(c) = game.state.Settings.UnoccupiedColor;
    }
    game.map->WaterName(1) = "Lake Ova";
  }
  Player& P(int slot) { return game.state.Players[static_cast<std::size_t>(slot)]; }
  // Goes through the slot's PlayerColor into ColorTable at the moment of the call, so an expected
  // colour follows the player's current choice and no test has to name a fixed one.
  Rgb Fill(int slot) { return game.state.ColorTable[static_cast<std::size_t>(P(slot).PlayerColor)].fill; }
  Rgb Text(int slot) { return game.state.ColorTable[static_cast<std::size_t>(P(slot).PlayerColor)].text; }
  const ControlState& Commentary() { return game.window.Control(ControlId::Commentary); }
  const PanelLabel& Label(CountryLabel id) { return game.window.country.Label(id); }
};

// ---- Commentary -------------------------------------------------------------------------

struct CommentaryCase {
  std::int16_t kind;
  std::int16_t phase;
  // Zero selects the choosing-an-HQ texts. Otherwise this is multiplied by bonus to give the
  // troops to place, so 4 countries at a bonus of 3 read as 12.
  std::int32_t countries;
  std::int16_t bonus;
  // Goes into MovingCount, which alters the wording for a computer in phase 3: 0 is still
  // thinking, 1 is "one little troop", 5 is "5 troops". The human and remote rows of that phase
  // keep a fixed sentence.
  std::int32_t moving;
  const char* expected;
};

// A failing row prints its fields rather than its bytes.
void PrintTo(const CommentaryCase& c, std::ostream* os) {
  *os << "kind " << c.kind << " phase " << c.phase << " countries " << c.countries << " bonus "
      << c.bonus << " moving " << c.moving;
}

// The fixture supplies the window and WithParamInterface supplies the row. GoogleTest builds a new
// fixture for each row, so no text or colour carries over from one to the next.
class MessageTableTest : public PanelTest, public ::testing::WithParamInterface<CommentaryCase> {};

TEST_P(MessageTableTest, CommentaryReadsItsRowInThePlayersColours) {
  const CommentaryCase& c = GetParam();
  Kinds({kKindComputer, c.kind, kKindComputer});
  // Slots 1 and 3 already hold countries and HQSelect is 1, which leaves the line to speak about
  // slot 2. With HQSelect at 2, a slot without a country brings up "Selecting HQs..." instead, as
  // MessagesWaitForEveryHQInPlainColours shows.
  P(1).PlayerCountries = 2;
  P(3).PlayerCountries = 2;
  P(2).PlayerName = "Ann";
  P(2).PlayerCountries = c.countries;
  game.state.Settings.HQSelect = 1;
  game.state.Settings.BonusTroops = c.bonus;
  game.state.MovingCount = c.moving;
  game.state.Turn = 2;
  game.state.Phase = c.phase;
  // Needed by the rows that expect an empty text: they pass when the update clears the line, and
  // fail if it merely leaves it alone.
  SetCommentary(game, "stale");

  UpdateMessages(game);

  EXPECT_EQ(Commentary().text, c.expected);
  // Checked for rows with an empty text as well: the line takes the current player's colours even
  // when it has nothing to say.
  EXPECT_EQ(Commentary().back, Fill(2));
  EXPECT_EQ(Commentary().fore, Text(2));
}

// Slot 2's countries are tested before its phase: with none, even phase 2 gives the HQ text. When
// placing, a product of 0 still prompts a human but leaves the line empty for a computer or
// network player, and a product of 1 has its own singular wording.
const CommentaryCase kCommentaryCases[] = {
    // Choosing the HQ.
    {kKindHuman, 1, 0, 3, 0, " Ann: Choose your first country.  This country will be your HQ for the rest of the game."},
    {kKindComputer, 1, 0, 3, 0, " Ann is setting up headquarters..."},
    {kKindNetwork, 1, 0, 3, 0, " Waiting for Ann to set up headquarters..."},
    {kKindRemote, 2, 0, 3, 0, " Waiting for Ann to set up headquarters..."},
    // Placing: N = bonus x countries.
    {kKindHuman, 1, 2, 0, 0, " Ann: Place 0 troops in one of your countries."},
    {kKindComputer, 1, 2, 0, 0, ""},
    {kKindNetwork, 1, 2, 0, 0, ""},
    {kKindHuman, 1, 1, 1, 0, " Ann: Place 1 little troop in one of your countries."},
    {kKindComputer, 1, 1, 1, 0, " Ann is placing one little troop..."},
    {kKindRemote, 1, 1, 1, 0, " Waiting for Ann to place one little troop..."},
    {kKindComputer, 1, 1, 3, 0, " Ann is placing 3 troops..."},
    {kKindHuman, 1, 4, 3, 0, " Ann: Place 12 troops in one of your countries."},
    {kKindNetwork, 1, 4, 3, 0, " Waiting for Ann to place 12 troops..."},
    // The action.
    {kKindHuman, 2, 4, 3, 0, " Ann: Choose an enemy country to attack, a neutral country to annex, or your country to build a port."},
    {kKindComputer, 2, 4, 3, 0, " Ann is thinking..."},
    {kKindNetwork, 2, 4, 3, 0, " Waiting for Ann to complete an action..."},
    // Moving troops.
    {kKindHuman, 3, 4, 3, 7, " Ann: Choose a country to move troops from, or Pass for no troop movement."},
    {kKindComputer, 3, 4, 3, 0, " Ann is thinking about a troop movement..."},
    {kKindComputer, 3, 4, 3, 1, " Ann is moving one little troop..."},
    {kKindComputer, 3, 4, 3, 5, " Ann is moving 5 troops..."},
    {kKindRemote, 3, 4, 3, 5, " Waiting for Ann to move troops..."},
    {kKindHuman, 4, 4, 3, 0, " Ann: Enter the number of troops to move and choose a destination, or Pass for no troop movement."},
    {kKindComputer, 4, 4, 3, 0, " Ann has found a BUG!  How did you get here?"},
    {kKindNetwork, 4, 4, 3, 0, " Ann has found a BUG!  How did you get here?"},
    {kKindRemote, 4, 4, 3, 0, " Ann has found a BUG!  How did you get here?"},
    // Any other phase, or a kind with no row.
    {kKindHuman, 5, 4, 3, 0, ""},
    {kKindComputer, 0, 4, 3, 0, ""},
    {kKindOpenNetworkSlot, 2, 4, 3, 0, ""},
};
// A row's name: the kind of player, then what its turn is at, e.g. HumanPlacing12 (troops) or
// ComputerMoving5.
std::string RowName(const ::testing::TestParamInfo<CommentaryCase>& info) {
  // GoogleTest accepts only letters, digits and underscores here and needs each name to be unique
  // within the suite. A new row that shares kind, phase and figures with an existing one would
  // clash, so the figures that tell rows apart are part of the name.
  const CommentaryCase& c = info.param;
  std::string name;
  switch (c.kind) {
    case kKindHuman: name = "Human"; break;
    case kKindComputer: name = "Computer"; break;
    case kKindNetwork: name = "Network"; break;
    case kKindOpenNetworkSlot: name = "OpenNetworkSlot"; break;
    case kKindRemote: name = "Remote"; break;
    default: name = "Kind" + std::to_string(c.kind); break;
  }
  // Without a country the player is still choosing its HQ, whatever the phase says.
  if (c.countries == 0)
    return name + "ChoosingHQ" + (c.phase == 1 ? "" : "InPhase" + std::to_string(c.phase));
  switch (c.phase) {
    // The product is used, not its factors, so 1 x 3 and 3 x 1 would get the same name for the
    // same kind of player.
    case 1: return name + "Placing" + std::to_string(c.bonus * c.countries);
    case 2: return name + "Acting";
    case 3: return name + "Moving" + std::to_string(c.moving);
    case 4: return name + "ChoosingDestination";
    default: return name + "Phase" + std::to_string(c.phase);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, MessageTableTest, ::testing::ValuesIn(kCommentaryCases), RowName);

TEST_F(PanelTest, MessagesWaitForEveryHQInPlainColours) {
  Kinds({kKindHuman, kKindComputer});
  game.state.Settings.HQSelect = 2;
  P(1).PlayerCountries = 1;
  P(2).PlayerCountries = 0;
  game.state.Turn = 1;
  game.state.Phase = 1;
  ControlState& line = game.window.Control(ControlId::Commentary);
  // White is neither of the expected colours, so the two colour checks below can't pass on values
  // left from before the update.
  line.back = kWhite;
  line.fore = kWhite;

  UpdateMessages(game);

  EXPECT_EQ(line.text, "Selecting HQs...");
  EXPECT_EQ(line.back, kWindowBackground);
  EXPECT_EQ(line.fore, kBlack);
  // The border still marks whose turn it is.
  EXPECT_TRUE(game.window.players.Name(1).bordered);
}

TEST_F(PanelTest, MessagesLeaveEverythingOutsideAGameOrForAnEmptyOrLostSlot) {
  struct Case {
    std::int16_t appState;
    std::int16_t kind;
    std::int32_t countries;
  };
  // One reason to do nothing per row: no game running, an inactive slot, and a slot with -1
  // countries, which marks a player who has lost. The other fields of each row would allow an
  // update.
  const Case cases[] = {{kAppTitle, kKindHuman, 2}, {kAppPlaying, kKindInactive, 2}, {kAppPlaying, kKindHuman, -1}};
  for (const Case& c : cases) {
    Kinds({kKindComputer, c.kind});
    P(1).PlayerCountries = 2;
    P(2).PlayerCountries = c.countries;
    game.state.AppState = c.appState;
    game.state.Turn = 2;
    game.state.Phase = 2;
    SetCommentary(game, "untouched");
    // A human in phase 2 normally has this button hidden, so finding it still visible shows that
    // the update stopped before reaching it.
    game.window.Control(ControlId::ResignBut).visible = true;

    UpdateMessages(game);

    EXPECT_EQ(Commentary().text, "untouched") << c.appState << " " << c.kind << " " << c.countries;
    EXPECT_TRUE(game.window.Control(ControlId::ResignBut).visible);
    EXPECT_FALSE(game.window.players.Name(2).bordered);
  }
}

TEST_F(PanelTest, ResignShowsOnlyForAHumanPlacingWithRivalsLeft) {
  struct Case {
    std::int16_t kind;
    std::int32_t countries;
    std::int16_t phase;
    std::int32_t rivalCountries;  // slot 4's
    bool visible;
  };
  // The first row is the one that shows the button, and the hidden rows each change one thing in
  // it. A rival at 0 countries is still in the game, while -1 is out, so the last row leaves slot
  // 2 alone.
  const Case cases[] = {
      {kKindHuman, 3, 1, 2, true},
      {kKindHuman, 3, 1, 0, true},   // a rival still to choose its HQ counts
      {kKindHuman, 3, 2, 2, false},
      {kKindHuman, 3, 3, 2, false},
      {kKindComputer, 3, 1, 2, false},
      {kKindNetwork, 3, 1, 2, false},
      {kKindHuman, 0, 1, 2, false},  // no country yet
      {kKindHuman, 3, 1, -1, false}, // the last one in the game
  };
  for (const Case& c : cases) {
    Kinds({kKindComputer, c.kind, kKindInactive, kKindComputer});
    // Slots 1, 3, 5 and 6 are out, which makes slot 4 the single possible rival. Slot 1 keeps an
    // active kind, so a count that looked at kinds and not at countries would wrongly find a rival
    // in the last row.
    P(1).PlayerCountries = -1;
    P(2).PlayerCountries = c.countries;
    P(3).PlayerCountries = -1;
    P(4).PlayerCountries = c.rivalCountries;
    P(5).PlayerCountries = -1;
    P(6).PlayerCountries = -1;
    game.state.Turn = 2;
    game.state.Phase = c.phase;
    // Starts from the opposite of the expected state, so the update has to write the button in
    // both directions.
    game.window.Control(ControlId::ResignBut).visible = !c.visible;

    UpdateMessages(game);

    EXPECT_EQ(game.window.Control(ControlId::ResignBut).visible, c.visible)
        << c.kind << " " << c.countries << " " << c.phase << " " << c.rivalCountries;
  }
}

TEST_F(PanelTest, MessagesMoveTheBorderToTheCurrentPlayer) {
  Kinds({kKindHuman, kKindComputer, kKindComputer, kKindComputer});
  for (int s = 1; s <= 4; ++s) P(s).PlayerCountries = 2;
  game.state.Phase = 2;
  // The turn goes forward, then back to a lower slot. The window is kept between updates, so each
  // one has to clear the previous border as well as draw its own, wherever the old one was.
  for (int t : {2, 4, 1}) {
    game.state.Turn = static_cast<std::int16_t>(t);
    UpdateMessages(game);
    for (int s = 1; s <= kPanelSlots; ++s) EXPECT_EQ(game.window.players.Name(s).bordered, s == t) << t << " " << s;
  }
}

// ---- Player panel -------------------------------------------------------------------------

TEST_F(PanelTest, PlayerPanelShowsActiveSlotsAndGreysThoseOutOfTheGame) {
  Kinds({kKindHuman, kKindComputer, kKindInactive, kKindNetwork, kKindComputer, kKindInactive});
  // Entry 0 is padding, so the arrays can be indexed by slot number from 1.
  const std::int32_t countries[] = {0, 3, 12, -1, -1, 0, -1};
  const std::int32_t troops[] = {0, 17, 140, 0, 0, 0, 0};
  for (int s = 1; s <= kNumSlots; ++s) {
    P(s).PlayerName = "P" + std::to_string(10 * s);
    P(s).PlayerCountries = countries[s];
    P(s).PlayerTroops = troops[s];
  }
  struct Expect {
    const char* total;
    bool nameVisible, nameEnabled, totalVisible;
  };
  // Hidden slots still get their text and colours; visibility and the enabled flag alone separate
  // them. An inactive kind hides the name, whereas -1 countries on an active kind keeps it but
  // greys it. The total reads countries, then troops: 12 and 140 give "12 : 140".
  const Expect expected[] = {{},
                             {"3 : 17", true, true, true},
                             {"12 : 140", true, true, true},
                             {"-1 : 0", false, false, false},
                             {"-1 : 0", true, false, false},  // lost: greyed name, no totals
                             {"0 : 0", true, true, true},     // still to choose its HQ
                             {"-1 : 0", false, false, false}};
  game.state.Turn = 2;
  game.window.country.Label(CountryLabel::CntryName).visible = true;

  SetupIndicators(game);

  for (int s = 1; s <= kNumSlots; ++s) {
    const PanelLabel& name = game.window.players.Name(s);
    const PanelLabel& total = game.window.players.Total(s);
    EXPECT_EQ(name.text, P(s).PlayerName) << s;
    EXPECT_EQ(name.back, Fill(s)) << s;
    EXPECT_EQ(name.fore, Text(s)) << s;
    EXPECT_EQ(name.visible, expected[s].nameVisible) << s;
    EXPECT_EQ(name.enabled, expected[s].nameEnabled) << s;
    EXPECT_EQ(total.text, expected[s].total) << s;
    EXPECT_EQ(total.visible, expected[s].totalVisible) << s;
  }
  EXPECT_TRUE(game.window.Control(ControlId::PlyrFrame).visible);
  EXPECT_TRUE(game.window.Control(ControlId::CntryFrame).visible);
  // A computer's turn leaves the country panel as the human last saw it.
  EXPECT_TRUE(Label(CountryLabel::CntryName).visible);

  // Slot 1 is human, and a human's turn starts with an empty country panel, so the label switched
  // on by hand above must now be hidden with the rest.
  game.state.Turn = 1;
  SetupIndicators(game);
  for (const PanelLabel& label : game.window.country.labels) EXPECT_FALSE(label.visible);
}

// ---- Country panel ------------------------------------------------------------------------

struct CountryCase {
  const char* what;
  // The place as the panel receives it: a country number for land, or 1000 plus the water's
  // number.
  std::int32_t v;
  StrengthResults strength;
  // Visibility of CntryName, AttackTxt, AttackTot, AttackLnd, AttackWtr, DefendTxt, DefendTot,
  // DefendLnd, DefendWtr: 'x' shown, '.' hidden.
  const char* shown;
  const char* name;
  // For this and defendLnd, nullptr means the text isn't compared, which suits rows where the
  // label is hidden and its old text doesn't matter.
  const char* attackTot;
  const char* defendLnd;
  int nameColours;     // slot whose colours the name takes; 0 for the window's
  int attackColours;   // slot for AttackTxt; -1 when not checked
  int defendColours;   // slot for DefendTxt; -1 when not checked
};

TEST_F(PanelTest, CountryPanelForEachKindOfPlace) {
  Kinds({kKindHuman, kKindComputer});
  Give(1, 1, 5);  // the viewer's
  Give(2, 2, 4);  // an enemy's
  P(1).PlayerCountries = 1;
  P(2).PlayerCountries = 1;
  const StrengthResults some{7, 4, 2, 1, 3, 1};
  // Zero attack strength is what makes an enemy count as out of reach: the total becomes "----"
  // and the land and water attack lines disappear, while the defence stays on show.
  const StrengthResults none{0, 4, 0, 0, 3, 1};
  // One after another on the same panel, so a label one place hides must come back for the next.
  const CountryCase cases[] = {
      {"lake", 1001, some, "x........", "Lake Ova", nullptr, nullptr, 0, -1, -1},
      {"enemy in reach", 2, some, "xxxxxxxxx", "Land2", "7", "Land: 3", 2, 1, 2},
      {"neutral", 4, some, "x......x.", "Land4", nullptr, "Unclaimed", 0, -1, -1},
      {"enemy out of reach", 2, none, "xxx..xxxx", "Land2", "----", "Land: 3", 2, 1, 2},
      {"own", 1, some, "x....xxxx", "Land1", nullptr, "Land: 3", 1, -1, 1},
      {"enemy again", 2, some, "xxxxxxxxx", "Land2", "7", "Land: 3", 2, 1, 2},
  };
  for (const CountryCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Written straight into the state, with no calculation. PopulateCountryFrame shows whatever
    // figures are there, so the rows needn't match the troops given above.
    game.state.Strength = c.strength;
    PopulateCountryFrame(game, 1, c.v);
    for (std::size_t i = 0; i < kNumCountryLabels; ++i)
      EXPECT_EQ(game.window.country.labels[i].visible, c.shown[i] == 'x') << "label " << i;
    const PanelLabel& name = Label(CountryLabel::CntryName);
    EXPECT_EQ(name.text, c.name);
    EXPECT_EQ(name.back, c.nameColours == 0 ? kWindowBackground : Fill(c.nameColours));
    EXPECT_EQ(name.fore, c.nameColours == 0 ? kBlack : Text(c.nameColours));
    if (c.attackTot) {
      EXPECT_EQ(Label(CountryLabel::AttackTot).text, c.attackTot);
    }
    if (c.defendLnd) {
      EXPECT_EQ(Label(CountryLabel::DefendLnd).text, c.defendLnd);
    }
    // Both -1 and 0 skip this check; slot numbers start at 1. For an enemy the attack side wears
    // the viewer's colours and the defence side the owner's.
    if (c.attackColours > 0) {
      EXPECT_EQ(Label(CountryLabel::AttackTxt).back, Fill(c.attackColours));
      EXPECT_EQ(Label(CountryLabel::AttackTxt).fore, Text(c.attackColours));
    }
    if (c.defendColours > 0) {
      EXPECT_EQ(Label(CountryLabel::DefendTxt).back, Fill(c.defendColours));
      EXPECT_EQ(Label(CountryLabel::DefendTxt).fore, Text(c.defendColours));
    }
  }
}

TEST_F(PanelTest, CountryPanelShowsEveryFigureOfAnEnemy) {
  Kinds({kKindHuman, kKindComputer});
  Give(2, 2, 4);
  // The order is attack and defence totals, then attack by land and water, then defence by land
  // and water. The six values all differ, so two swapped labels can't go unnoticed.
  game.state.Strength = {17, 14, 2, 1, 3, 6};
  PopulateCountryFrame(game, 1, 2);
  EXPECT_EQ(Label(CountryLabel::AttackTxt).text, "Attack");
  EXPECT_EQ(Label(CountryLabel::AttackTot).text, "17");
  EXPECT_EQ(Label(CountryLabel::AttackLnd).text, "Land: 2");
  EXPECT_EQ(Label(CountryLabel::AttackWtr).text, "Water: 1");
  EXPECT_EQ(Label(CountryLabel::DefendTxt).text, "Defend");
  EXPECT_EQ(Label(CountryLabel::DefendTot).text, "14");
  EXPECT_EQ(Label(CountryLabel::DefendLnd).text, "Land: 3");
  EXPECT_EQ(Label(CountryLabel::DefendWtr).text, "Water: 6");
}

TEST_F(PanelTest, CountryPanelShowsAFarEnemyAsOutOfReach) {
  Kinds({kKindHuman, kKindComputer});
  Give(1, 1, 5);
  Give(4, 2, 2);  // next to country 1
  Give(7, 2, 4);  // two rows further down on the same shore: nothing of player 1 reaches it
  P(1).PlayerCountries = 1;
  P(2).PlayerCountries = 2;
  // Unlike the tests above, this one runs the real calculation, so the position has to be complete
  // before StrengthCalculation reads it.
  CalculateTotals(game);

  StrengthCalculation(game, 1, 4);
  ASSERT_GT(game.state.Strength.AttackStrength, 0);
  PopulateCountryFrame(game, 1, 4);
  EXPECT_EQ(Label(CountryLabel::AttackTot).text, std::to_string(game.state.Strength.AttackStrength));
  EXPECT_TRUE(Label(CountryLabel::AttackLnd).visible);

  // Must come before the panel is filled again, because the state still holds the figures for
  // country 4 and the panel would show those for country 7.
  StrengthCalculation(game, 1, 7);
  PopulateCountryFrame(game, 1, 7);
  EXPECT_EQ(Label(CountryLabel::AttackTot).text, "----");
  EXPECT_FALSE(Label(CountryLabel::AttackLnd).visible);
  EXPECT_FALSE(Label(CountryLabel::AttackWtr).visible);
  EXPECT_TRUE(Label(CountryLabel::DefendLnd).visible);
}

TEST_F(PanelTest, CountryPanelIgnoresValuesThatAreNeitherLandNorWater) {
  game.state.Strength = {7, 4, 2, 1, 3, 1};
  // Puts a known place on the panel first. An ignored value must leave it alone, so "Lake Ova" has
  // to survive each call in the loop.
  PopulateCountryFrame(game, 1, 1001);
  // Values on both sides of each valid range: 0 and 10 lie around the countries, 1000 is one below
  // the first water, and the last is one past the final water.
  for (std::int32_t v : {0, -3, 10, 999, 1000, 1000 + game.map->NumberOfWaters() + 1}) {
    PopulateCountryFrame(game, 1, v);
    EXPECT_EQ(Label(CountryLabel::CntryName).text, "Lake Ova") << v;
    EXPECT_FALSE(Label(CountryLabel::DefendTot).visible) << v;
  }
}

// ---- Clicks on the panels -----------------------------------------------------------------

TEST_F(PanelTest, ClickingANameFlashesThatPlayersCountriesOnly) {
  Kinds({kKindHuman, kKindComputer, kKindComputer});
  Give(1, 2, 3);
  Give(4, 2, 3);
  Give(7, 3, 3);
  for (int slot : {2, 3}) P(slot).PlayerCountries = 1;
  CalculateTotals(game);
  // Asks the map itself whether a country is flashing, so the check covers what ClickPlayerName
  // left in the map and not how it got there.
  auto white = [this](std::int32_t c) {
    std::int32_t param = 1;
    return game.map->Flash(c, param) == 1;
  };
  ClickPlayerName(game, 2);

  for (int c = 1; c <= game.map->NumberOfCountries(); ++c) EXPECT_EQ(white(c), c == 1 || c == 4) << c;
}

TEST_F(PanelTest, ClickingANameOfNoPlayerInTheGameFlashesNothing) {
  Kinds({kKindHuman, kKindComputer, kKindComputer, kKindInactive});
  // Countries still coloured as slot 2 and 4 although the slots no longer hold them.
  Give(1, 2, 3);
  Give(4, 4, 3);
  Give(7, 3, 3);
  CalculateTotals(game);
  // Set after CalculateTotals, so that the click sees exactly these counts.
  P(2).PlayerCountries = -1;
  P(4).PlayerCountries = 1;
  P(3).PlayerCountries = 0;
  // Each slot fails for its own reason: 2 has lost, 4 has a country count but an inactive kind, 3
  // is in the game with no country counted, and 0, 7 and -1 are no player's slot.
  for (int slot : {2, 4, 3, 0, 7, -1}) ClickPlayerName(game, slot);
  for (std::int32_t c = 1; c <= game.map->NumberOfCountries(); ++c) {
    std::int32_t param = 2;
    EXPECT_EQ(game.map->Flash(c, param), 0) << c;
  }
}

struct RenameCase {
  const char* what;
  std::int16_t turnKind;
  // The value put into LastInspected: 0 for nothing, otherwise a country or water value, possibly
  // with its sign flipped.
  std::int32_t inspected;
  int coastOwner;     // owner of lake-shore country 9; the other shore countries are slot 1's
  const char* refusal;  // nullptr when the dialog opens
};

TEST_F(PanelTest, RenameRefusesWhatThePlayerMayNotRename) {
  // In the first row the country and the whole shore belong to slot 1, which leaves the turn as
  // the sole ground for refusal. The -1001 row shows that the sign is dropped before the place is
  // judged: it gets the coastline message, not the one for something that can't be renamed.
  const RenameCase cases[] = {
      {"not a human's turn", kKindComputer, 2, 1, "You can only rename your countries during your turn."},
      {"nothing inspected", kKindHuman, 0, 1, "Only land and water can be renamed."},
      {"no such place", kKindHuman, 1000 + game.map->NumberOfWaters() + 1, 1, "Only land and water can be renamed."},
      {"the unfinished sea", kKindHuman, 999, 1, "Only land and water can be renamed."},
      {"an enemy's country", kKindHuman, 7, 1, "You can only rename your own countries."},
      {"a neutral country", kKindHuman, 4, 1, "You can only rename your own countries."},
      {"a lake with a neutral shore", kKindHuman, 1001, 0, "To rename a body of water, you must own all of its coastline."},
      {"a lake with an enemy shore", kKindHuman, -1001, 2, "To rename a body of water, you must own all of its coastline."},
  };
  for (const RenameCase& c : cases) {
    SCOPED_TRACE(c.what);
    Kinds({c.turnKind, kKindComputer});
    // The position is dealt again for each row because the map is kept between them. Country 4 is
    // never given to anyone and stays neutral, and 7 is always the enemy's, so country 9 alone
    // decides who owns the lake's shore.
    for (int shore : {2, 3, 5, 6, 8}) Give(shore, 1, 1);
    Give(9, c.coastOwner, 1);
    Give(7, 2, 1);
    game.state.Turn = 1;
    game.state.LastInspected = c.inspected;
    // Cleared for each row, so the message, the single sound and the absence of a window are known
    // to come from this click.
    SetOopsie(game, "");
    platform.soundsPlayed.clear();
    platform.windowsShown.clear();

    ClickCountryName(game);

    EXPECT_EQ(game.window.Control(ControlId::Oopsie).text, c.refusal);
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(platform.soundsPlayed.size(), 1u);
    EXPECT_NE(platform.soundsPlayed[0].find("booboo.wav"), std::string::npos);
    EXPECT_TRUE(platform.windowsShown.empty());
  }
}

TEST_F(PanelTest, RenameOpensTheDialogForOwnLandAndAWhollyOwnedLake) {
  Kinds({kKindComputer, kKindHuman});
  for (int shore : {2, 3, 5, 6, 8, 9}) Give(shore, 2, 1);
  game.state.Turn = 2;
  struct Case {
    std::int32_t inspected;
    const char* oldName;
    bool countryColours;
  };
  // A repeated right click leaves the value negative.
  const Case cases[] = {{-5, "Land5", true}, {1001, "Lake Ova", false}};
  for (const Case& c : cases) {
    game.state.LastInspected = c.inspected;
    // Leftovers of an earlier rename. Opening the dialog must empty the new name and replace the
    // colour, or the player would see the previous place's values.
    game.rename.newName = "left over";
    game.rename.oldBack = kWhite;
    platform.windowsShown.clear();
    platform.soundsPlayed.clear();

    ClickCountryName(game);

    // The click stores the positive value back, so -5 becomes 5, and the dialog's target is
    // compared with that stored value.
    EXPECT_EQ(game.state.LastInspected, c.inspected < 0 ? -c.inspected : c.inspected);
    ASSERT_EQ(platform.windowsShown.size(), 1u);
    EXPECT_EQ(platform.windowsShown[0], WindowId::Rename);
    EXPECT_TRUE(platform.soundsPlayed.empty());
    EXPECT_EQ(game.rename.target, game.state.LastInspected);
    EXPECT_EQ(game.rename.oldName, c.oldName);
    // A country shows its owner's colours, while a lake has no owner and falls back to the
    // window's plain ones, even when a single player holds its whole shore.
    EXPECT_EQ(game.rename.oldBack, c.countryColours ? Fill(2) : kWindowBackground);
    EXPECT_EQ(game.rename.oldFore, c.countryColours ? Text(2) : kBlack);
    EXPECT_EQ(game.rename.newName, "");
  }
}

}  // namespace
}  // namespace tumbra::testing
