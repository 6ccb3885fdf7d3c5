// The "Graphics Options" dialog without its window: the effect switches, the animation speed
// and the colour of neutral countries. It is editable wherever it opens. The speed takes effect
// while the slider moves and goes back on Cancel; everything else waits for OK.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/colors.h"
#include "rules/game_state.h"

namespace tumbra {

struct GameScene;

enum class GraphicsCheck { Explosions, Waves, Flashing, Prompt, kCount };
constexpr std::size_t kNumGraphicsChecks = static_cast<std::size_t>(GraphicsCheck::kCount);

struct CheckBoxControl {
  std::string name;  // ExplosionsCheckbox ...
  std::string caption;
  std::int16_t GameSettings::*setting = nullptr;
  bool ticked = false;
};

// AniSpeed: the animation timer's interval in ms, so the fast end is the small value.
struct AnimationSlider {
  std::string label = "Overall Animation Speed";
  std::string leftLabel = "Fast";
  std::string rightLabel = "Slow";
  int low = 1;
  int high = 200;
  int tickEvery = 20;
  int smallStep = 1;
  int largeStep = 2;
  int value = 0;
};

// UnOccColor: a drop-down list of colour names, painted in the colour it shows.
struct ColorList {
  std::string label = "Unoccupied Country Color:";
  std::vector<std::string> names;
  std::string shown;
  Rgb back = kWindowBackground;
  Rgb fore = kBlack;
};

struct GraphicsOptionsDialog {
  std::string caption = "Graphics Options";
  std::string okCaption = "OK";
  std::string cancelCaption = "Cancel";
  std::array<CheckBoxControl, kNumGraphicsChecks> checks;
  AnimationSlider slider;
  ColorList colors;
  // The animation timer's interval when the dialog opened; Cancel puts it back.
  std::int16_t openedInterval = 0;
  // Goes up each time OK is to take the focus.
  std::uint64_t okFocus = 0;

  CheckBoxControl& Check(GraphicsCheck c) { return checks[static_cast<std::size_t>(c)]; }
  const CheckBoxControl& Check(GraphicsCheck c) const {
    return checks[static_cast<std::size_t>(c)];
  }
};

GraphicsOptionsDialog OpenGraphicsOptionsDialog(const GameState& s);

// The user ticks or clears a check box.
void SetGraphicsCheck(GraphicsOptionsDialog& d, GraphicsCheck c, bool ticked);

// The slider moved: the animation timer runs at the new interval at once.
void MoveAnimationSlider(GraphicsOptionsDialog& d, GameScene& g, int value);

// The user picks a colour name from the list; a name the list does not hold does nothing and
// returns false.
bool ChooseUnoccupiedColor(GraphicsOptionsDialog& d, const GameState& s, const std::string& name);

// OK: stores the switches and the colour, recolours the neutral countries during a game and
// clears the debris and waves. The timer keeps the slider's interval.
void PressGraphicsOk(const GraphicsOptionsDialog& d, GameScene& g);

// Cancel or the close box: the timer gets back the interval it had at opening; no setting
// changes; the debris and waves are cleared.
void CancelGraphicsOptions(const GraphicsOptionsDialog& d, GameScene& g);

}  // namespace tumbra
