/*
 * Checks the dialog that edits the map-making settings, first as plain data and then through the
 * running game. A GameState is turned into a TerraformDialog, which the move and select functions
 * change as a private copy; the game's settings follow only when OK is pressed. The AppState at
 * opening decides whether anything can be edited, and MaxResolution limits the resolution buttons.
 * The menu tests start a game on a scripted platform, tick it to the title screen and catch the
 * dialog in the platform's onShow callback, so that callback has to be set before the menu command
 * runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands.h"
#include "app/game_loop.h"
#include "app/terraform_dialog.h"
#include "game_fixture.h"
#include "option_group_text.h"

namespace tumbra {
namespace {

using T = TerraformSlider;
using S = GameSettings;

// Builds the least state needed to open the dialog. The other members keep their defaults, and the
// default maxResolution leaves all three resolution buttons usable over the title screen.
GameState StateIn(std::int16_t appState, std::int16_t maxResolution = kResolution1024x768) {
  GameState s;
  s.AppState = appState;
  s.MaxResolution = maxResolution;
  return s;
}

// The settings the dialog edits, top to bottom.
std::vector<int> TerraformValues(const GameSettings& s) {
  // The order matters to callers that compare with a literal list: the two button groups come
  // last, islands before resolution. Returning int widens the 16-bit settings, so the lists can be
  // written with plain numbers.
  return {s.CountrySize, s.CountryProportions, s.CountryShapes, s.MinLakeSize,
          s.LandPct,     s.Islands,            s.Resolution};
}

// One expected slider row. The setting is a pointer to member, so the test can check which field
// of GameSettings the row is bound to and not merely what value it holds.
struct RowText {
  T slider;
  const char* caption;
  const char* name;
  const char* textName;
  std::int16_t S::*setting;
  int low, high;
};

TEST(TerraformDialogTest, ControlsShowTheirCaptionsRangesAndSettings) {
  const std::vector<RowText> table = {
      {T::CountrySize, "Average Country Size:", "CountrySizeSlider", "CountrySizeText",
       &S::CountrySize, 30, 150},
      {T::CountryProportions, "Country Proportions:", "CountryPropSlider",
       "CountryProportionText", &S::CountryProportions, 10, 70},
      {T::CountryShapes, "Country Shapes:", "CountryShapeSlider", "CountryShapeText",
       &S::CountryShapes, 20, 100},
      {T::LakeSize, "Minimum Allowed Lake Size:", "LakeSizeSlider", "LakeSizeText",
       &S::MinLakeSize, 0, 20},
      {T::PctLand, "Approximate Percent Land:", "PctLandSlider", "PctLandText", &S::LandPct, 10,
       90},
  };
  const TerraformDialog d = OpenTerraformDialog(StateIn(kAppDialogOnTitle));
  EXPECT_EQ(d.caption, "Terraform");
  EXPECT_EQ(d.okCaption, "OK");
  EXPECT_EQ(d.cancelCaption, "Cancel");
  // Rows are looked up by their slider, so a slider added to the dialog without a row here would
  // go unnoticed by the loop; comparing the counts catches it.
  ASSERT_EQ(table.size(), kNumTerraformSliders);
  for (const RowText& row : table) {
    const TerraformSliderRow& r = d.Slider(row.slider);
    EXPECT_EQ(r.caption, row.caption);
    EXPECT_EQ(r.name, row.name);
    EXPECT_EQ(r.textName, row.textName);
    EXPECT_EQ(r.setting, row.setting) << row.caption;
    EXPECT_EQ(r.low, row.low) << row.caption;
    EXPECT_EQ(r.high, row.high) << row.caption;
  }
  EXPECT_EQ(d.islands.caption, "Islands:");
  EXPECT_EQ(d.islands.setting, &S::Islands);
  EXPECT_EQ(Captions(d.islands),
            (std::vector<std::string>{"No Islands", "Some Islands", "Lots of Islands"}));
  EXPECT_EQ(d.resolution.caption, "Screen Resolution:");
  EXPECT_EQ(d.resolution.setting, &S::Resolution);
  EXPECT_EQ(Captions(d.resolution),
            (std::vector<std::string>{"640 x 480", "800 x 600", "1024 x 768"}));
  // The stored setting is the button's number, counted from 1. A missing number would leave a
  // valid setting with no button to show it.
  for (const OptionGroup* g : {&d.islands, &d.resolution})
    for (std::int16_t v = 1; v <= 3; ++v) EXPECT_NE(g->Button(v), nullptr) << g->caption << v;
}

struct TextCase {
  T slider;
  int value;
  const char* text;
};

// The steps fall where the slider's share of its range crosses a fifth (a seventh for land).
TEST(TerraformDialogTest, DescriptionsChangeAtTheStepEdges) {
  // Country size runs from 30 to 150, so a fifth of its range is 24: 53 is still in the first step
  // and 54 opens the second. Land runs from 10 to 90, where a seventh is about 11.4, so the first
  // change falls between 21 and 22. Some ends have a text of their own, such as lake size 0,
  // country size 150 and country shapes 100, which is why their neighbours 1, 149 and 99 are
  // listed too.
  const std::vector<TextCase> table = {
      {T::CountrySize, 30, "Tiny Independently-Owned Countries"},
      {T::CountrySize, 53, "Tiny Independently-Owned Countries"},
      {T::CountrySize, 54, "Small Third-World Countries"},
      {T::CountrySize, 90, "Medium OPEC Countries"},
      {T::CountrySize, 102, "Large First-World Countries"},
      {T::CountrySize, 149, "Continents"},
      {T::CountrySize, 150, "Hodge-Podge"},
      {T::CountryProportions, 10, "Very Proportional Countries"},
      {T::CountryProportions, 22, "Proportional Countries"},
      {T::CountryProportions, 40, "Somewhat Proportional Countries"},
      {T::CountryProportions, 46, "Unproportional Countries"},
      {T::CountryProportions, 69, "Very Unproportional Countries"},
      {T::CountryProportions, 70, "Very Unproportional Countries"},
      {T::CountryShapes, 20, "Very Irregular"},
      {T::CountryShapes, 36, "Irregular"},
      {T::CountryShapes, 60, "Somewhat Irregular"},
      {T::CountryShapes, 68, "Regular"},
      {T::CountryShapes, 99, "Very Regular"},
      {T::CountryShapes, 100, "Normal (no artificial distortion)"},
      {T::LakeSize, 0, "No Lake Correction"},
      {T::LakeSize, 1, "Tiny lakes and larger are allowed"},
      {T::LakeSize, 4, "Small lakes and larger are allowed"},
      {T::LakeSize, 10, "Medium lakes and larger are allowed"},
      {T::LakeSize, 12, "Large lakes are allowed"},
      {T::LakeSize, 16, "Only gigantic lakes are allowed"},
      {T::LakeSize, 20, "Only gigantic lakes are allowed"},
      {T::PctLand, 10, "Mostly Water"},
      {T::PctLand, 21, "Mostly Water"},
      {T::PctLand, 22, "Lots of Water"},
      {T::PctLand, 33, "More Water"},
      {T::PctLand, 50, "About Equal Parts Land and Water"},
      {T::PctLand, 56, "More Land"},
      {T::PctLand, 78, "Lots of Land"},
      {T::PctLand, 79, "Mostly Land"},
      {T::PctLand, 90, "Mostly Land"},
      // Out of range reads at the nearer end.
      {T::LakeSize, -5, "No Lake Correction"},
      {T::PctLand, 200, "Mostly Land"},
  };
  for (const TextCase& c : table)
    EXPECT_EQ(TerraformDescription(c.slider, c.value), c.text)
        << static_cast<int>(c.slider) << " at " << c.value;
}

TEST(TerraformDialogTest, OpeningShowsTheSettingsInForce) {
  GameState s = StateIn(kAppDialogOnTitle);
  s.Settings.CountrySize = 150;
  // Below the slider's low end of 10, so the row has to open at 10 with the text for 10, as the
  // second entry of shown expects.
  s.Settings.CountryProportions = 5;  // the settings file allows less than the slider
  s.Settings.CountryShapes = 20;
  s.Settings.MinLakeSize = 0;
  s.Settings.LandPct = 90;
  s.Settings.Islands = kIslandsLots;
  s.Settings.Resolution = kResolution640x480;
  const TerraformDialog d = OpenTerraformDialog(s);
  const std::vector<std::pair<int, const char*>> shown = {
      {150, "Hodge-Podge"}, {10, "Very Proportional Countries"}, {20, "Very Irregular"},
      {0, "No Lake Correction"}, {90, "Mostly Land"}};
  // Pairs the rows by index, so shown must follow the order of d.sliders: country size,
  // proportions, shapes, lake size, land.
  for (std::size_t i = 0; i < kNumTerraformSliders; ++i) {
    EXPECT_EQ(d.sliders[i].value, shown[i].first) << d.sliders[i].name;
    EXPECT_EQ(d.sliders[i].description, shown[i].second) << d.sliders[i].name;
  }
  EXPECT_EQ(d.islands.selected, kIslandsLots);
  EXPECT_EQ(d.resolution.selected, kResolution640x480);
}

// Over the title screen (AppState 5) everything can be used, the resolutions up to what the
// screen holds; anywhere else only Cancel.
TEST(TerraformDialogTest, EditableOnlyOverTheTitleScreen) {
  struct Case {
    std::int16_t appState;
    std::int16_t maxResolution;
    std::vector<bool> resolutions;
  };
  // The first three rows lower the largest resolution one step at a time. The last keeps the
  // largest one but changes the AppState, which shows that being away from the title screen
  // disables even resolutions the screen could hold.
  const std::vector<Case> table = {
      {kAppDialogOnTitle, kResolution1024x768, {true, true, true}},
      {kAppDialogOnTitle, kResolution800x600, {true, true, false}},
      {kAppDialogOnTitle, kResolution640x480, {true, false, false}},
      {kAppWindowHolds, kResolution1024x768, {false, false, false}},
  };
  for (const Case& c : table) {
    const bool editable = c.appState == kAppDialogOnTitle;
    const TerraformDialog d = OpenTerraformDialog(StateIn(c.appState, c.maxResolution));
    EXPECT_EQ(d.editable, editable);
    EXPECT_EQ(d.okEnabled, editable);
    for (const TerraformSliderRow& r : d.sliders) EXPECT_EQ(r.enabled, editable) << r.name;
    EXPECT_EQ(EnabledButtons(d.islands), std::vector<bool>(3, editable));
    EXPECT_EQ(EnabledButtons(d.resolution), c.resolutions) << c.appState << " " << c.maxResolution;
  }
}

TEST(TerraformDialogTest, MovingASliderKeepsItInRangeAndRewritesItsText) {
  TerraformDialog d = OpenTerraformDialog(StateIn(kAppDialogOnTitle));
  // Kept as a reference for the rows that are not moved, so the test doesn't depend on what the
  // default settings are.
  const TerraformDialog opened = d;
  ASSERT_TRUE(MoveTerraformSlider(d, T::LakeSize, 0));
  EXPECT_EQ(d.Slider(T::LakeSize).description, "No Lake Correction");
  // A value past the end is no refusal: the call returns true and the slider stops at the nearer
  // end, here 20 for 25 and further down 10 for 3. The text must belong to the stored value, not
  // to the one asked for.
  ASSERT_TRUE(MoveTerraformSlider(d, T::LakeSize, 25));
  EXPECT_EQ(d.Slider(T::LakeSize).value, 20);
  EXPECT_EQ(d.Slider(T::LakeSize).description, "Only gigantic lakes are allowed");
  ASSERT_TRUE(MoveTerraformSlider(d, T::PctLand, 3));
  EXPECT_EQ(d.Slider(T::PctLand).value, 10);
  EXPECT_EQ(d.Slider(T::PctLand).description, "Mostly Water");
  // The other rows are untouched.
  for (T other : {T::CountrySize, T::CountryProportions, T::CountryShapes}) {
    EXPECT_EQ(d.Slider(other).value, opened.Slider(other).value);
    EXPECT_EQ(d.Slider(other).description, opened.Slider(other).description);
  }
}

TEST(TerraformDialogTest, ButtonsBeyondTheScreenOrUnknownAreRefused) {
  TerraformDialog d = OpenTerraformDialog(StateIn(kAppDialogOnTitle, kResolution800x600));
  // The 1024 x 768 button exists but is disabled at this screen size, while 0 and 4 are numbers
  // without a button. Both kinds are refused with false and must leave the earlier selection
  // standing, unlike the sliders, which clamp.
  EXPECT_FALSE(SelectResolution(d, kResolution1024x768));
  EXPECT_FALSE(SelectResolution(d, 0));
  EXPECT_FALSE(SelectIslands(d, 4));
  EXPECT_EQ(d.resolution.selected, kResolution800x600);
  EXPECT_EQ(d.islands.selected, kIslandsSome);
  EXPECT_TRUE(SelectResolution(d, kResolution640x480));
  EXPECT_TRUE(SelectIslands(d, kIslandsNone));
  EXPECT_EQ(d.resolution.selected, kResolution640x480);
  EXPECT_EQ(d.islands.selected, kIslandsNone);
}

// Runs the dialog through the real menu command of a started game. The member opened holds the
// dialog as it was built when the window was last shown; tests copy it, change the copy and press
// OK against game.
class TerraformMenuTest : public testing::GameFixture {
 protected:
  void Begin() {
    ASSERT_TRUE(Start());
    GameTimerTick(game);  // the title screen
    // The dialog is built inside the callback, from the state as it stands when the window is
    // shown. A second menu command overwrites opened through the same hook, which the test during
    // a game relies on.
    platform.onShow = [this](WindowId id, bool) {
      if (id == WindowId::Terraform) opened = OpenTerraformDialog(game.state);
    };
    OnMenuCommand(game, MenuCommand::Terraform);
  }
  // The settings stay; a refused OK keeps the title map, a taken one builds it afresh.
  void ExpectOkChangesNothing(const TerraformDialog& d, bool taken) {
    const GameSettings before = game.state.Settings;
    // Kept just for its address, which tells whether the Map object was replaced. It must not be
    // read through after OK, since a taken OK may have destroyed the old map.
    const Map* map = game.map.get();
    EXPECT_EQ(PressTerraformOk(d, game), taken);
    EXPECT_EQ(TerraformValues(game.state.Settings), TerraformValues(before));
    EXPECT_EQ(game.map.get() != map, taken);
  }
  TerraformDialog opened;
};

// The menu opens it over the title screen; what is offered follows the screen width that the
// program found at start-up.
TEST(TerraformDialogTest, TheScreenWidthLimitsTheResolutions) {
  struct Case {
    int width;
    std::vector<bool> resolutions;
  };
  // The widths sit right at the limits: 1024 still offers the largest resolution and 1023 does
  // not, and 800 and 799 do the same for the middle one.
  for (const Case& c : std::vector<Case>{{1024, {true, true, true}},
                                         {1023, {true, true, false}},
                                         {800, {true, true, false}},
                                         {799, {true, false, false}}}) {
    testing::TempFolder folder;
    ScriptedPlatform platform;
    // Has to be set before Startup, which derives the largest resolution from it. Each width
    // therefore gets its own folder, platform and game.
    platform.screen = {c.width, 1024};
    Game game{platform, 1};
    ASSERT_TRUE(Startup(game, folder.Root().string()));
    GameTimerTick(game);
    TerraformDialog opened;
    platform.onShow = [&](WindowId id, bool) {
      if (id == WindowId::Terraform) opened = OpenTerraformDialog(game.state);
    };
    OnMenuCommand(game, MenuCommand::Terraform);
    EXPECT_TRUE(opened.editable) << c.width;
    EXPECT_EQ(EnabledButtons(opened.resolution), c.resolutions) << c.width;
  }
}

TEST_F(TerraformMenuTest, DuringAGameItOnlyShows) {
  Begin();
  // Begin has already opened the dialog over the title screen, so the state is switched to playing
  // and the command sent again to replace opened with the locked form.
  game.state.AppState = kAppPlaying;
  OnMenuCommand(game, MenuCommand::Terraform);
  EXPECT_FALSE(opened.editable);
  EXPECT_FALSE(opened.okEnabled);
  // The fields are written directly, past the functions that would refuse, so that OK faces a
  // locked dialog with changed values. It has to refuse by itself and store neither the 11 nor the
  // resolution.
  TerraformDialog forced = opened;
  forced.Slider(T::PctLand).value = 11;
  forced.resolution.selected = kResolution640x480;
  EXPECT_FALSE(MoveTerraformSlider(forced, T::PctLand, 50));
  EXPECT_FALSE(SelectIslands(forced, kIslandsNone));
  ExpectOkChangesNothing(forced, false);
}

TEST_F(TerraformMenuTest, OkWithoutChangesStoresWhatWasShownAndRebuildsTheTitleMap) {
  Begin();
  ExpectOkChangesNothing(opened, true);
}

TEST_F(TerraformMenuTest, OkStoresTheChoicesAndANewResolutionRebuildsTheTitle) {
  Begin();
  const GameSettings before = game.state.Settings;
  TerraformDialog d = opened;
  // The values lie inside the slider ranges, so they are stored unclamped and can be compared as
  // they are after OK.
  const std::vector<std::pair<T, int>> moves = {{T::CountrySize, 150}, {T::CountryProportions, 11},
                                                {T::CountryShapes, 99},  {T::LakeSize, 0},
                                                {T::PctLand, 33}};
  for (const auto& [slider, value] : moves) ASSERT_TRUE(MoveTerraformSlider(d, slider, value));
  ASSERT_TRUE(SelectIslands(d, kIslandsNone));
  ASSERT_TRUE(SelectResolution(d, kResolution1024x768));

  // Choosing is not storing: Cancel closes the dialog with every setting as it was.
  EXPECT_EQ(TerraformValues(game.state.Settings), TerraformValues(before));

  ASSERT_TRUE(PressTerraformOk(d, game));
  const GameSettings& after = game.state.Settings;
  // Same order as TerraformValues: the five sliders, then 1 for no islands and 3 for 1024 x 768.
  EXPECT_EQ(TerraformValues(after), (std::vector<int>{150, 11, 99, 0, 33, 1, 3}));
  // The title map is made again at once in the new size.
  EXPECT_EQ(game.map->Xsize(), 114);
  EXPECT_EQ(game.map->Ysize(), 80);
  // The game's rules are not the dialog's.
  EXPECT_EQ(after.Conquer, before.Conquer);
  EXPECT_EQ(after.Borders, before.Borders);
}

}  // namespace
}  // namespace tumbra
