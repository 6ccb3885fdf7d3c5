/*
 * Checks the dialog that edits the rules of a game as a plain model, without drawing it: a test
 * opens it from a GameState, selects options and presses OK. A selection changes the model alone,
 * and OK copies the selections into whatever state it is given, which need not be the one the
 * dialog was opened from. AppState at the time of opening decides whether anything can be changed.
 * The menu test alone runs on the game fixture, because it goes through OnMenuCommand and the
 * platform's show hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands.h"
#include "app/game_loop.h"
#include "app/game_settings_dialog.h"
#include "game_fixture.h"
#include "option_group_text.h"

namespace tumbra {
namespace {

using G = RuleGroup;

// The default AppState makes a dialog opened from this state editable; a caller passes another one
// to get it read-only.
GameState TitleState(std::int16_t appState = kAppDialogOnTitle) {
  GameState s;
  SetPlayerDefaults(s);
  s.AppState = appState;
  return s;
}

// Buttons are found by the setting value they stand for, not by position. The value must belong to
// the group, because the result is dereferenced straight away.
bool Enabled(const GameSettingsDialog& d, G group, std::int16_t value) {
  return d.Group(group).Button(value)->enabled;
}

// One expected group: setting is the GameSettings field it edits, and values[i] is what the button
// captioned buttons[i] stores there.
struct GroupText {
  G group;
  std::int16_t GameSettings::*setting;
  const char* caption;
  std::vector<int> values;
  std::vector<std::string> buttons;
};

TEST(GameSettingsDialogTest, GroupsShowTheirCaptionsAndButtonsInOrder) {
  using S = GameSettings;
  const std::vector<GroupText> table = {
      {G::InitTroopPl, &S::InitTroopPl, "Initial Troop Placement:", {1, 2, 3, 4, 5},
       {"None", "Sparse", "Normal", "Dense", "All Terrain Inhabited"}},
      {G::InitTroopCt, &S::InitTroopCt, "Initial Troop Counts:", {1, 2, 3},
       {"Few", "Normal", "Lots"}},
      {G::Ports, &S::Ports, "Enemy Ports:", {1, 2, 3, 4},
       {"Captured", "Destroyed", "Depends On Casualties", "Randomly Destroyed"}},
      {G::Events, &S::Events, "Random Events:", {1, 2, 3}, {"Off", "Infrequent", "Frequent"}},
      {G::HQSelect, &S::HQSelect, "HQ Selection:", {1, 2}, {"Manual", "Automatic"}},
      {G::Ships, &S::Ships, "Naval Support:", {1, 2, 3, 4},
       {"Rafts (1/10 of country strength available over water) - Low",
        "Skiffs (1/4 of country strength available over water)",
        "Destroyers (1/2 of country strength available over water) - Normal",
        "Battleships (full maritime offensive and defensive capabilities)"}},
      {G::BonusTroops, &S::BonusTroops, "Bonus Troops (per country per turn):",
       {0, 1, 2, 3, 4, 5},
       {"Skip Reinforcement Phase", "1 - Few", "2", "3 - Normal", "4", "5 - Lots"}},
      {G::Conquer, &S::Conquer, "When an enemy is conquered...", {1, 2, 3, 4, 5},
       {"...the victor claims all remaining countries (Napoleonic Wars)",
        "...the remaining countries become neutral (WW I)",
        "...the remaining countries stay loyal (WW II)",
        "...the enemy is completely eradicated (WW III)",
        "...chaos erupts in the defeated countries (Random)"}},
      {G::FirstTurn, &S::FirstTurn, "First Turn:", {1, 2, 3, 4, 5, 6, 7},
       {"Player 1", "Player 2", "Player 3", "Player 4", "Player 5", "Player 6", "Random"}},
  };
  const GameSettingsDialog d = OpenGameSettingsDialog(TitleState());
  EXPECT_EQ(d.caption, "Game Settings");
  EXPECT_EQ(d.okCaption, "OK");
  EXPECT_EQ(d.cancelCaption, "Cancel");
  // The row count is compared with the number of groups, so a group added later fails here until
  // it gets a row.
  ASSERT_EQ(table.size(), kNumRuleGroups);
  for (const GroupText& row : table) {
    const OptionGroup& g = d.Group(row.group);
    EXPECT_EQ(g.caption, row.caption);
    EXPECT_EQ(g.setting, row.setting) << row.caption;
    EXPECT_EQ(Values(g), row.values) << row.caption;
    EXPECT_EQ(Captions(g), row.buttons) << row.caption;
  }
}

TEST(GameSettingsDialogTest, OpeningSelectsTheValuesInForceAndTheCurrentNames) {
  GameState s = TitleState();
  s.Settings.InitTroopPl = 5;
  s.Settings.InitTroopCt = 1;
  s.Settings.Ports = 4;
  s.Settings.Events = 3;
  s.Settings.HQSelect = 2;
  s.Settings.Ships = 1;
  s.Settings.BonusTroops = 0;
  s.Settings.Conquer = 5;
  s.Settings.FirstTurn = 7;
  // First Turn buttons 1 to 6 carry the players' current names, so renaming slot 4 has to show on
  // button 4; value 7 is Random.
  s.Players[4].PlayerName = "Ragnhild";
  const GameSettingsDialog d = OpenGameSettingsDialog(s);
  for (const OptionGroup& g : d.groups) EXPECT_EQ(g.selected, s.Settings.*g.setting) << g.caption;
  EXPECT_EQ(d.Group(G::FirstTurn).Button(4)->caption, "Ragnhild");

  // OK without a change stores back what was shown.
  GameState stored = TitleState();
  // OK writes into a second state with default settings, so a value that differs from its default
  // can only have come from the dialog.
  ASSERT_TRUE(PressGameSettingsOk(d, stored));
  for (const OptionGroup& g : d.groups)
    EXPECT_EQ(stored.Settings.*g.setting, s.Settings.*g.setting) << g.caption;
}

// The menu sets AppState 5 only over the title screen; anywhere else the dialog only shows.
TEST(GameSettingsDialogTest, EditableOnlyWhenOpenedOverTheTitleScreen) {
  for (std::int16_t appState : {kAppDialogOnTitle, kAppWindowHolds}) {
    const bool editable = appState == kAppDialogOnTitle;
    GameState s = TitleState(appState);
    s.Settings.BonusTroops = 2;  // neither exclusion applies
    s.Settings.InitTroopPl = 2;
    const GameSettingsDialog d = OpenGameSettingsDialog(s);
    EXPECT_EQ(d.editable, editable);
    EXPECT_EQ(d.okEnabled, editable);
    for (const OptionGroup& g : d.groups)
      for (const OptionButton& b : g.buttons)
        EXPECT_EQ(b.enabled, editable) << appState << " " << g.caption << " " << b.caption;
  }
}

// A read-only dialog is guarded twice: SelectOption refuses the click, and PressGameSettingsOk
// returns false without storing, whatever is selected.
TEST(GameSettingsDialogTest, ReadOnlyRefusesChoicesAndOk) {
  GameState s = TitleState(kAppWindowHolds);
  const GameSettings before = s.Settings;
  GameSettingsDialog d = OpenGameSettingsDialog(s);
  EXPECT_FALSE(SelectOption(d, G::Conquer, 4));
  EXPECT_EQ(d.Group(G::Conquer).selected, before.Conquer);
  // Even a dialog whose choice was forced cannot store while OK is disabled.
  d.Group(G::Events).selected = 3;
  EXPECT_FALSE(PressGameSettingsOk(d, s));
  EXPECT_EQ(s.Settings.Events, before.Events);
}

class GameSettingsMenuTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    GameTimerTick(game);  // the title screen
    // The dialog is opened from inside the show hook, because the menu command changes AppState
    // just while the window is up. Once OnMenuCommand returns, the old value is back and the
    // editable case could no longer be seen.
    platform.onShow = [this](WindowId id, bool) {
      if (id == WindowId::GameSettings) opened = OpenGameSettingsDialog(game.state);
    };
  }
  GameSettingsDialog opened;
};

TEST_F(GameSettingsMenuTest, TheMenuOpensItEditableOnTheTitleAndReadOnlyInAGame) {
  for (std::int16_t before : {kAppTitle, kAppPlaying}) {
    game.state.AppState = before;
    OnMenuCommand(game, MenuCommand::GameSettings);
    EXPECT_EQ(opened.editable, before == kAppTitle) << before;
    EXPECT_EQ(opened.okEnabled, before == kAppTitle) << before;
    EXPECT_EQ(game.state.AppState, before);
  }
}

// accepted[i] is the expected answer to clicks[i]; the fields after it describe the dialog once
// all clicks are made.
struct ExclusionCase {
  const char* name;
  std::int16_t placement, bonus;  // on opening
  std::vector<std::pair<G, std::int16_t>> clicks;
  std::vector<bool> accepted;
  bool noneEnabled, skipEnabled;
  std::int16_t placementAfter, bonusAfter;
};

// None is enabled while the selected bonus is not 0, and skip while the selected placement is not
// 1. From 3 and 3, choosing skip sets the bonus to 0 and disables None, so a click on None that
// follows is refused and the placement stays 3. A file can hold both, placement 1 with bonus 0;
// then both buttons are disabled, and another choice in one group frees the button in the other.
TEST(GameSettingsDialogTest, NoPlacementAndNoBonusExcludeEachOther) {
  const std::vector<ExclusionCase> table = {
      {"neither", 3, 3, {}, {}, true, true, 3, 3},
      {"skip on opening disables None", 3, 0, {}, {}, false, true, 3, 0},
      {"None on opening disables skip", 1, 3, {}, {}, true, false, 1, 3},
      {"both from a file: both disabled", 1, 0, {}, {}, false, false, 1, 0},
      {"choosing skip", 3, 3, {{G::BonusTroops, 0}}, {true}, false, true, 3, 0},
      {"choosing None", 3, 3, {{G::InitTroopPl, 1}}, {true}, true, false, 1, 3},
      {"None refused after skip", 3, 3, {{G::BonusTroops, 0}, {G::InitTroopPl, 1}},
       {true, false}, false, true, 3, 0},
      {"skip refused after None", 3, 3, {{G::InitTroopPl, 1}, {G::BonusTroops, 0}},
       {true, false}, true, false, 1, 3},
      {"another bonus enables None again", 3, 0, {{G::BonusTroops, 1}, {G::InitTroopPl, 1}},
       {true, true}, true, false, 1, 1},
      {"another placement enables skip again", 1, 3, {{G::InitTroopPl, 5}, {G::BonusTroops, 0}},
       {true, true}, false, true, 5, 0},
      {"out of both from a file", 1, 0, {{G::BonusTroops, 2}, {G::InitTroopPl, 4}},
       {true, true}, true, true, 4, 2},
      {"other groups leave the rule alone", 1, 3, {{G::Conquer, 1}, {G::Ships, 4}},
       {true, true}, true, false, 1, 3},
  };
  for (const ExclusionCase& c : table) {
    GameState s = TitleState();
    s.Settings.InitTroopPl = c.placement;
    s.Settings.BonusTroops = c.bonus;
    GameSettingsDialog d = OpenGameSettingsDialog(s);
    // The clicks go to one dialog in turn, since the answer to the second can depend on what the
    // first left selected.
    for (std::size_t i = 0; i < c.clicks.size(); ++i)
      EXPECT_EQ(SelectOption(d, c.clicks[i].first, c.clicks[i].second), c.accepted[i])
          << c.name << " click " << i;
    EXPECT_EQ(Enabled(d, G::InitTroopPl, kPlacementNone), c.noneEnabled) << c.name;
    EXPECT_EQ(Enabled(d, G::BonusTroops, kNoBonusTroops), c.skipEnabled) << c.name;
    EXPECT_EQ(d.Group(G::InitTroopPl).selected, c.placementAfter) << c.name;
    EXPECT_EQ(d.Group(G::BonusTroops).selected, c.bonusAfter) << c.name;
    // The rule touches only those two buttons.
    EXPECT_TRUE(Enabled(d, G::InitTroopPl, kPlacementSparse)) << c.name;
    EXPECT_TRUE(Enabled(d, G::BonusTroops, 1)) << c.name;
  }
}

// Ships has the values 1 to 4 and First Turn 1 to 7, so 5 and 0 belong to no button; a refused
// click leaves the selection alone.
TEST(GameSettingsDialogTest, UnknownButtonIsRefused) {
  GameSettingsDialog d = OpenGameSettingsDialog(TitleState());
  EXPECT_FALSE(SelectOption(d, G::Ships, 5));
  EXPECT_FALSE(SelectOption(d, G::FirstTurn, 0));
  EXPECT_EQ(d.Group(G::Ships).selected, kShipsDestroyers);
}

TEST(GameSettingsDialogTest, OkStoresTheSelectionAndNothingBeforeIt) {
  GameState s = TitleState();
  const GameState before = s;
  GameSettingsDialog d = OpenGameSettingsDialog(s);
  // One choice for each of the nine groups. None of them picks no placement or no bonus, so the
  // exclusion rule refuses nothing and their order is free.
  const std::vector<std::pair<G, std::int16_t>> clicks = {
      {G::InitTroopPl, 4}, {G::InitTroopCt, 3}, {G::Ports, 3}, {G::Events, 1},
      {G::HQSelect, 2},    {G::Ships, 4},       {G::BonusTroops, 5}, {G::Conquer, 3},
      {G::FirstTurn, 6}};
  for (const auto& [group, value] : clicks) ASSERT_TRUE(SelectOption(d, group, value));

  // Choosing is not storing: a dialog closed with Cancel leaves every setting as it was.
  for (const OptionGroup& g : d.groups)
    EXPECT_EQ(s.Settings.*g.setting, before.Settings.*g.setting) << g.caption;

  ASSERT_TRUE(PressGameSettingsOk(d, s));
  for (const auto& [group, value] : clicks)
    EXPECT_EQ(s.Settings.*d.Group(group).setting, value) << d.Group(group).caption;
  // The options of the other dialogs and menus stay.
  EXPECT_EQ(s.Settings.CountrySize, before.Settings.CountrySize);
  EXPECT_EQ(s.Settings.Borders, before.Settings.Borders);
  EXPECT_EQ(s.Settings.UnoccupiedColor, before.Settings.UnoccupiedColor);
  EXPECT_EQ(s.Settings.Resolution, before.Settings.Resolution);
}

}  // namespace
}  // namespace tumbra
