// The "Terraform" dialog without its window: the five map sliders with the texts that explain
// them, the islands and screen-resolution buttons, which of them can be used, and what OK
// stores. The dialog works on its own copy of the values, so Cancel (closing it without OK)
// leaves the game state alone. The Qt window draws this and forwards the user's moves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/option_group.h"
#include "rules/game_state.h"

namespace tumbra {

struct Game;

// The sliders, top to bottom.
enum class TerraformSlider {
  CountrySize,
  CountryProportions,
  CountryShapes,
  LakeSize,
  PctLand,
  kCount
};
constexpr std::size_t kNumTerraformSliders = static_cast<std::size_t>(TerraformSlider::kCount);

struct TerraformSliderRow {
  std::string caption;      // the bold label above the row
  std::string name;         // CountrySizeSlider ...
  std::string textName;     // CountrySizeText ...: the label that explains the value
  std::int16_t GameSettings::*setting = nullptr;
  int low = 0;
  int high = 0;
  int value = 0;
  std::string description;
  bool enabled = false;
};

struct TerraformDialog {
  std::string caption = "Terraform";
  std::string okCaption = "OK";
  std::string cancelCaption = "Cancel";
  std::string anotherCaption = "Another";  // under the preview: another world, same values
  // Opened over the title screen; otherwise it only shows the values in force.
  bool editable = false;
  bool okEnabled = false;
  std::array<TerraformSliderRow, kNumTerraformSliders> sliders;
  OptionGroup islands;     // OptIsland 1..3
  OptionGroup resolution;  // OptRes 1..3

  TerraformSliderRow& Slider(TerraformSlider s) { return sliders[static_cast<std::size_t>(s)]; }
  const TerraformSliderRow& Slider(TerraformSlider s) const {
    return sliders[static_cast<std::size_t>(s)];
  }
};

// The text that explains a slider's value; a value outside the slider's range is read at the
// nearer end.
std::string TerraformDescription(TerraformSlider slider, int value);

// Sets the dialog up from the game state. It is editable only when AppState is
// kAppDialogOnTitle; a resolution is offered only up to the largest the screen holds
// (MaxResolution, taken from the screen width at start-up).
TerraformDialog OpenTerraformDialog(const GameState& s);

// The user moves a slider: the value is kept within the range and every text is worked out
// again. Returns false and changes nothing while the slider is disabled.
bool MoveTerraformSlider(TerraformDialog& d, TerraformSlider slider, int value);

// The user presses an islands or resolution button. A disabled or unknown button does nothing
// and returns false.
bool SelectIslands(TerraformDialog& d, std::int16_t value);
bool SelectResolution(TerraformDialog& d, std::int16_t value);

// Writes the values shown (sliders, islands, resolution) into `settings`.
void StoreTerraformValues(const TerraformDialog& d, GameSettings& settings);

// OK: stores the sliders, the islands and the resolution, and the title map is built afresh in
// the resolution's size at once (ChangeRes). Returns false and stores nothing while OK is
// disabled.
bool PressTerraformOk(const TerraformDialog& d, Game& g);

}  // namespace tumbra
