/*
 * Checks the graphics options dialog from opening to closing, as a model worked on beside the
 * running game. Ticks and the chosen colour wait in the model until OK stores them, while the
 * slider changes BallInterval and the ball timer at once, so Cancel has to put back the interval
 * noted on opening. Either way of closing clears the debris and waves from the screen. When a game
 * is being played, OK also repaints the neutral countries and ends the flashes if flashing was
 * switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/graphics_options_dialog.h"
#include "fx/flashing.h"
#include "turn_fixture.h"

namespace tumbra {
namespace {

using C = GraphicsCheck;

class GraphicsOptionsTest : public testing::TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    GameTimerTick(game);  // the title screen
    ASSERT_EQ(game.state.AppState, kAppTitle);
  }
  const ScriptedPlatform::Timer& BallTimer() const { return platform.TimerOf(TimerId::Ball); }
  // Colours go to the slots in order from slot 1; a slot past the end of the list keeps the colour
  // it had.
  void Colors(const std::vector<std::int16_t>& colors) {
    int slot = 1;
    for (std::int16_t c : colors) game.state.Players[slot++].PlayerColor = c;
  }
  bool Flashing(int country) {
    std::int32_t c = country, ticks = 2;
    return game.map->Flash(c, ticks) != 0;
  }
  // Debris in the air and a wave on the water.
  void StirEffects() {
    // Nonzero switches an effect on. The first and the last ball are both set, so clearing that
    // stops short of the end is noticed.
    game.fx.Balls[1].Enabled = -1;
    game.fx.Balls[kNumBalls].Enabled = -1;
    game.fx.Waves[1].Enabled = -1;
  }
  void ExpectEffectsCleared() {
    for (const Ball& b : game.fx.Balls) EXPECT_EQ(b.Enabled, 0);
    for (const Wave& w : game.fx.Waves) EXPECT_EQ(w.Enabled, 0);
  }
};

TEST_F(GraphicsOptionsTest, ControlsCarryTheirTexts) {
  const GraphicsOptionsDialog d = OpenGraphicsOptionsDialog(game.state);
  EXPECT_EQ(d.caption, "Graphics Options");
  EXPECT_EQ(d.okCaption, "OK");
  EXPECT_EQ(d.cancelCaption, "Cancel");
  struct Row {
    C check;
    const char* name;
    const char* caption;
    std::int16_t GameSettings::*setting;
  };
  for (const Row& r : {Row{C::Explosions, "ExplosionsCheckbox", "Enable Explosions",
                           &GameSettings::Explosions},
                       Row{C::Waves, "WavesCheckbox", "Enable Waves", &GameSettings::Waves},
                       Row{C::Flashing, "FlashingCheckbox", "Flash Countries",
                           &GameSettings::Flashing},
                       Row{C::Prompt, "PromptCheckbox", "Prompt to Save Map",
                           &GameSettings::Prompt}}) {
    EXPECT_EQ(d.Check(r.check).name, r.name);
    EXPECT_EQ(d.Check(r.check).caption, r.caption);
    EXPECT_EQ(d.Check(r.check).setting, r.setting) << r.name;
  }
  EXPECT_EQ(d.colors.label, "Unoccupied Country Color:");
  EXPECT_EQ(d.slider.label, "Overall Animation Speed");
  EXPECT_EQ(d.slider.leftLabel, "Fast");
  EXPECT_EQ(d.slider.rightLabel, "Slow");
  EXPECT_EQ(d.slider.low, 1);
  EXPECT_EQ(d.slider.high, 200);
  EXPECT_EQ(d.slider.tickEvery, 20);
  EXPECT_EQ(d.slider.smallStep, 1);
  EXPECT_EQ(d.slider.largeStep, 2);
}

TEST_F(GraphicsOptionsTest, OpeningShowsTheSwitchesAndTheTimersInterval) {
  struct Row {
    std::int16_t explosions, waves, flashing, prompt, interval;
  };
  // Over the three rows each switch is seen both on and off, and the interval takes 20 and both
  // ends of the slider, 1 and 200.
  for (const Row& r : {Row{1, 0, 1, 0, 20}, Row{0, 1, 0, 1, 1}, Row{0, 0, 0, 0, 200}}) {
    GameSettings& s = game.state.Settings;
    s.Explosions = r.explosions;
    s.Waves = r.waves;
    s.Flashing = r.flashing;
    s.Prompt = r.prompt;
    game.state.BallInterval = r.interval;
    const GraphicsOptionsDialog d = OpenGraphicsOptionsDialog(game.state);
    EXPECT_EQ(d.Check(C::Explosions).ticked, r.explosions == 1);
    EXPECT_EQ(d.Check(C::Waves).ticked, r.waves == 1);
    EXPECT_EQ(d.Check(C::Flashing).ticked, r.flashing == 1);
    EXPECT_EQ(d.Check(C::Prompt).ticked, r.prompt == 1);
    EXPECT_EQ(d.slider.value, r.interval);
    // The opening interval is kept apart from the slider's value, because Cancel has to return to
    // it after the slider has moved.
    EXPECT_EQ(d.openedInterval, r.interval);
  }
}

// Every slot's colour is kept off the list, inactive slots' too; White never appears.
TEST_F(GraphicsOptionsTest, ColorListLeavesOutEverySlotsColorAndWhite) {
  struct Row {
    const char* name;
    // Vectors, not initializer lists: a table's rows outlive the braces they are written in.
    std::vector<std::int16_t> colors;
    std::vector<std::int16_t> kinds;
    std::vector<std::string> offered;
  };
  // The eleven colours are offered in the order of their numbers. The start colours take 1, 3, 4,
  // 5, 7 and 9, which leaves 2, 6, 8, 10 and 11: Blue, Gray, Pink, Light Green and Brown. When
  // five slots share 2 and one wears 11, just two colours are gone and nine names remain.
  const std::vector<Row> table = {
      {"start colours", {1, 3, 5, 9, 7, 4}, {1, 2, 2, 2, 2, 2},
       {"Blue", "Gray", "Pink", "Light Green", "Brown"}},
      {"inactive slots count", {1, 3, 5, 9, 7, 4}, {1, 2, 0, 0, 0, 0},
       {"Blue", "Gray", "Pink", "Light Green", "Brown"}},
      {"shared colours free more", {2, 2, 2, 2, 2, 11}, {1, 2, 0, 0, 0, 0},
       {"Purple", "Yellow", "Orange", "Red", "Gray", "Light Blue", "Pink", "Green",
        "Light Green"}},
      {"the last six", {6, 7, 8, 9, 10, 11}, {1, 2, 2, 2, 2, 2},
       {"Purple", "Blue", "Yellow", "Orange", "Red"}},
  };
  for (const Row& r : table) {
    Colors(r.colors);
    Kinds(r.kinds);
    const GraphicsOptionsDialog d = OpenGraphicsOptionsDialog(game.state);
    EXPECT_EQ(d.colors.names, r.offered) << r.name;
  }
}

TEST_F(GraphicsOptionsTest, ColorListShowsAndIsPaintedInTheUnoccupiedColor) {
  struct Row {
    std::int16_t color;
    const char* name;
    Rgb fill, text;
  };
  // The list is painted in the colour it shows, with white text on the Gray and Brown fills and
  // black on Pink.
  for (const Row& r : {Row{6, "Gray", {102, 102, 102}, kWhite},
                       Row{8, "Pink", {255, 102, 153}, kBlack},
                       Row{11, "Brown", {153, 102, 0}, kWhite}}) {
    game.state.Settings.UnoccupiedColor = r.color;
    const GraphicsOptionsDialog d = OpenGraphicsOptionsDialog(game.state);
    EXPECT_EQ(d.colors.shown, r.name);
    EXPECT_EQ(d.colors.back, r.fill) << r.name;
    EXPECT_EQ(d.colors.fore, r.text) << r.name;
  }
}

TEST_F(GraphicsOptionsTest, ChoosingAColorRepaintsTheListAndFocusesOk) {
  GraphicsOptionsDialog d = OpenGraphicsOptionsDialog(game.state);  // Gray, start colours
  struct Row {
    const char* name;
    bool accepted;
  };
  for (const Row& r : {Row{"Purple", false},  // slot 1 wears it
                       Row{"White", false}, Row{"Mauve", false}, Row{"Light Green", true}}) {
    // okFocus counts how often the focus was sent to OK. Reading it before each choice shows that
    // a refused name leaves it alone and an accepted one adds 1.
    const std::uint64_t focus = d.okFocus;
    EXPECT_EQ(ChooseUnoccupiedColor(d, game.state, r.name), r.accepted) << r.name;
    EXPECT_EQ(d.okFocus, focus + (r.accepted ? 1 : 0)) << r.name;
  }
  EXPECT_EQ(d.colors.shown, "Light Green");
  EXPECT_EQ(d.colors.back, (Rgb{102, 255, 51}));
  EXPECT_EQ(d.colors.fore, kBlack);
  EXPECT_EQ(game.state.Settings.UnoccupiedColor, 6);  // nothing stored before OK
}

TEST_F(GraphicsOptionsTest, SliderDrivesTheTimerAtOnceWithinItsRange) {
  GraphicsOptionsDialog d = OpenGraphicsOptionsDialog(game.state);
  struct Row {
    int moved, interval;
  };
  // Values outside 1 to 200 are pulled to the nearer end, so 0 gives 1 and 999 gives 200. Slider,
  // state and timer must agree after each move.
  for (const Row& r : {Row{150, 150}, Row{1, 1}, Row{200, 200}, Row{0, 1}, Row{999, 200}}) {
    MoveAnimationSlider(d, game, r.moved);
    EXPECT_EQ(d.slider.value, r.interval) << r.moved;
    EXPECT_EQ(game.state.BallInterval, r.interval) << r.moved;
    EXPECT_EQ(BallTimer().interval, r.interval) << r.moved;
    EXPECT_TRUE(BallTimer().enabled) << r.moved;
  }
}

TEST_F(GraphicsOptionsTest, CancelRestoresTheSpeedAndStoresNothing) {
  // 35 differs from both slider moves below, so the checks after Cancel can tell the interval of
  // the opening from 7, the last one, and from 120, the one before it.
  game.state.BallInterval = 35;
  const GameSettings before = game.state.Settings;
  GraphicsOptionsDialog d = OpenGraphicsOptionsDialog(game.state);
  MoveAnimationSlider(d, game, 120);
  MoveAnimationSlider(d, game, 7);
  for (GraphicsCheck c : {C::Explosions, C::Waves, C::Flashing, C::Prompt})
    SetGraphicsCheck(d, c, false);
  ASSERT_TRUE(ChooseUnoccupiedColor(d, game.state, "Brown"));
  StirEffects();

  CancelGraphicsOptions(d, game);
  EXPECT_EQ(game.state.BallInterval, 35);
  EXPECT_EQ(BallTimer().interval, 35);
  EXPECT_TRUE(BallTimer().enabled);
  for (const CheckBoxControl& c : d.checks)
    EXPECT_EQ(game.state.Settings.*c.setting, before.*c.setting) << c.name;
  EXPECT_EQ(game.state.Settings.UnoccupiedColor, before.UnoccupiedColor);
  ExpectEffectsCleared();
}

TEST_F(GraphicsOptionsTest, OkStoresWhatIsShownAndKeepsTheSlidersSpeed) {
  struct Row {
    bool explosions, waves, flashing, prompt;
    const char* color;
    std::int16_t colorIndex;
  };
  // The second row turns every switch round, so each is stored both as 1 and as 0. It also opens
  // on what the first row's OK has stored.
  for (const Row& r : {Row{false, true, false, true, "Pink", 8},
                       Row{true, false, true, false, "Blue", 2}}) {
    GraphicsOptionsDialog d = OpenGraphicsOptionsDialog(game.state);
    SetGraphicsCheck(d, C::Explosions, r.explosions);
    SetGraphicsCheck(d, C::Waves, r.waves);
    SetGraphicsCheck(d, C::Flashing, r.flashing);
    SetGraphicsCheck(d, C::Prompt, r.prompt);
    ASSERT_TRUE(ChooseUnoccupiedColor(d, game.state, r.color));
    MoveAnimationSlider(d, game, 60);
    StirEffects();

    PressGraphicsOk(d, game);
    const GameSettings& s = game.state.Settings;
    EXPECT_EQ(s.Explosions, r.explosions ? 1 : 0);
    EXPECT_EQ(s.Waves, r.waves ? 1 : 0);
    EXPECT_EQ(s.Flashing, r.flashing ? 1 : 0);
    EXPECT_EQ(s.Prompt, r.prompt ? 1 : 0);
    EXPECT_EQ(s.UnoccupiedColor, r.colorIndex);
    EXPECT_EQ(game.state.BallInterval, 60);
    EXPECT_EQ(BallTimer().interval, 60);
    ExpectEffectsCleared();
  }
}

// During a game OK recolours the neutral countries and ends the flashes when flashing goes off;
// on the title screen it leaves the map to the next game.
TEST_F(GraphicsOptionsTest, OkRecoloursNeutralsAndStopsFlashesOnlyDuringAGame) {
  // Country 1 belongs to slot 1 and country 9 to slot 2; country 5 has owner 0 and is the neutral
  // one watched below.
  StartOnWorld({1, 2}, {{1, 1}, {9, 2}});
  ASSERT_EQ(game.map->Owner(5), 0);
  const std::int32_t oldNeutral = game.map->CountryColor(5);
  // The title screen pass has to come first: it leaves country 5 in its old colour, while the pass
  // during a game turns it Brown.
  for (bool playing : {false, true}) {
    game.state.AppState = playing ? kAppPlaying : kAppTitle;
    // OK in the first pass stored Brown and switched flashing off, so both settings are put back
    // before the dialog opens again.
    game.state.Settings.Flashing = 1;
    game.state.Settings.UnoccupiedColor = static_cast<std::int16_t>(oldNeutral);
    FlashLong(game, 5);
    // A flash must be running beforehand, or its absence after OK would prove nothing.
    ASSERT_TRUE(Flashing(5));

    GraphicsOptionsDialog d = OpenGraphicsOptionsDialog(game.state);
    ASSERT_TRUE(ChooseUnoccupiedColor(d, game.state, "Brown"));
    SetGraphicsCheck(d, C::Flashing, false);
    PressGraphicsOk(d, game);

    // 11 is the number of Brown; the two owned countries keep their players' colours in both
    // passes.
    EXPECT_EQ(game.map->CountryColor(5), playing ? 11 : oldNeutral) << playing;
    EXPECT_EQ(game.map->CountryColor(1), game.state.Players[1].PlayerColor) << playing;
    EXPECT_EQ(game.map->CountryColor(9), game.state.Players[2].PlayerColor) << playing;
    EXPECT_EQ(Flashing(5), !playing) << playing;
  }
}

}  // namespace
}  // namespace tumbra
