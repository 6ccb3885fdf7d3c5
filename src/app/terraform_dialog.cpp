/*
 * Turns the map settings into a dialog model and back again. The kSliders table drives it:
 * OpenTerraformDialog copies names, ranges and clamped values into rows, the move and select
 * functions change only that model, and PressTerraformOk writes it to the settings and has the map
 * rebuilt. Rows and table share the TerraformSlider index, and the descriptions are worked out
 * from the row values after each change.
 */
#include "app/terraform_dialog.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "app/game.h"
#include "app/windows.h"

namespace tumbra {

namespace {

using S = GameSettings;

// The fixed part of one slider. The member pointer names the setting it stands for, so one loop
// can read or write all the sliders without a case for each.
struct SliderLayout {
  const char* caption;
  const char* name;
  const char* textName;
  std::int16_t S::*setting;
  int low;
  int high;
  // The texts by index 1, 2, ...; the land slider has eight steps, the others six.
  std::span<const char* const> texts;
};

constexpr const char* kSizeTexts[] = {
    "Tiny Independently-Owned Countries", "Small Third-World Countries", "Medium OPEC Countries",
    "Large First-World Countries", "Continents", "Hodge-Podge"};
constexpr const char* kProportionTexts[] = {
    "Very Proportional Countries", "Proportional Countries", "Somewhat Proportional Countries",
    "Unproportional Countries", "Very Unproportional Countries", "Very Unproportional Countries"};
constexpr const char* kShapeTexts[] = {"Very Irregular", "Irregular", "Somewhat Irregular",
                                       "Regular", "Very Regular",
                                       "Normal (no artificial distortion)"};
constexpr const char* kLakeTexts[] = {
    "Tiny lakes and larger are allowed", "Small lakes and larger are allowed",
    "Medium lakes and larger are allowed", "Large lakes are allowed",
    "Only gigantic lakes are allowed", "Only gigantic lakes are allowed"};
constexpr const char* kLandTexts[] = {"Mostly Water", "Lots of Water", "More Water",
                                      "About Equal Parts Land and Water", "More Land",
                                      "Lots of Land", "Mostly Land", "Mostly Land"};

// The rows must stand in the order of TerraformSlider, because LayoutOf and the loops index this
// table by the enum's value.
const SliderLayout kSliders[kNumTerraformSliders] = {
    {"Average Country Size:", "CountrySizeSlider", "CountrySizeText", &S::CountrySize, 30, 150,
     kSizeTexts},
    {"Country Proportions:", "CountryPropSlider", "CountryProportionText",
     &S::CountryProportions, 10, 70, kProportionTexts},
    {"Country Shapes:", "CountryShapeSlider", "CountryShapeText", &S::CountryShapes, 20, 100,
     kShapeTexts},
    {"Minimum Allowed Lake Size:", "LakeSizeSlider", "LakeSizeText", &S::MinLakeSize, 0, 20,
     kLakeTexts},
    {"Approximate Percent Land:", "PctLandSlider", "PctLandText", &S::LandPct, 10, 90,
     kLandTexts},
};

const SliderLayout& LayoutOf(TerraformSlider slider) {
  return kSliders[static_cast<std::size_t>(slider)];
}

// Numbers the buttons from 1 in the order of the captions, and that number is what gets stored in
// the setting. Reordering captions would therefore change the meaning of stored values. The
// buttons start disabled, and the caller enables them.
OptionGroup MakeGroup(const char* caption, std::int16_t S::*setting,
                      std::initializer_list<const char*> captions) {
  OptionGroup g;
  g.caption = caption;
  g.setting = setting;
  std::int16_t value = 1;
  for (const char* text : captions) g.buttons.push_back({value++, text, false});
  return g;
}

void Describe(TerraformDialog& d) {
  for (std::size_t i = 0; i < kNumTerraformSliders; ++i) {
    TerraformSliderRow& row = d.sliders[i];
    row.description = TerraformDescription(static_cast<TerraformSlider>(i), row.value);
  }
}

// An unknown or disabled button leaves the earlier selection standing.
bool Select(OptionGroup& g, std::int16_t value) {
  const OptionButton* b = g.Button(value);
  if (b == nullptr || !b->enabled) return false;
  g.selected = value;
  return true;
}

}  // namespace

std::string TerraformDescription(TerraformSlider slider, int value) {
  const SliderLayout& layout = LayoutOf(slider);
  const int v = std::clamp(value, layout.low, layout.high);
  // Zero is an answer of its own for lakes; without this test it would read as the first lake
  // text.
  if (slider == TerraformSlider::LakeSize && v == 0) return "No Lake Correction";
  // Six steps, the last only at the top, for the first four; eight for the land share, whose
  // last two read the same. Whole numbers keep the step edges exact.
  const int steps = static_cast<int>(layout.texts.size()) - 1;
  // Country size runs from 30 to 150 with six texts, so steps is 5: 53 gives 115 / 120 = 0, 54
  // gives 120 / 120 = 1, and only 150 reaches index 5. The clamp above keeps the index inside the
  // table.
  const int index = (v - layout.low) * steps / (layout.high - layout.low);
  return layout.texts[static_cast<std::size_t>(index)];
}

TerraformDialog OpenTerraformDialog(const GameState& s) {
  TerraformDialog d;
  d.editable = s.AppState == kAppDialogOnTitle;
  d.okEnabled = d.editable;
  for (std::size_t i = 0; i < kNumTerraformSliders; ++i) {
    const SliderLayout& layout = kSliders[i];
    TerraformSliderRow& row = d.sliders[i];
    // The values follow the field order of TerraformSliderRow, so a field added or moved there
    // must be matched here. The description stays empty until Describe runs.
    row = {layout.caption, layout.name, layout.textName, layout.setting, layout.low, layout.high,
           // A setting outside the slider's range (the settings file allows more) shows at the
           // nearer end, and OK stores what is shown.
           std::clamp<int>(s.Settings.*layout.setting, layout.low, layout.high), "", d.editable};
  }
  d.islands = MakeGroup("Islands:", &S::Islands, {"No Islands", "Some Islands", "Lots of Islands"});
  d.resolution =
      MakeGroup("Screen Resolution:", &S::Resolution, {"640 x 480", "800 x 600", "1024 x 768"});
  // Set directly rather than through Select, so the setting in force shows as chosen even when its
  // button is disabled.
  d.islands.selected = s.Settings.Islands;
  d.resolution.selected = s.Settings.Resolution;
  for (OptionButton& b : d.islands.buttons) b.enabled = d.editable;
  for (OptionButton& b : d.resolution.buttons) b.enabled = d.editable && b.value <= s.MaxResolution;
  // Comes last because it reads the row values filled in above.
  Describe(d);
  return d;
}

bool MoveTerraformSlider(TerraformDialog& d, TerraformSlider slider, int value) {
  TerraformSliderRow& row = d.Slider(slider);
  if (!row.enabled) return false;
  row.value = std::clamp(value, row.low, row.high);
  Describe(d);
  return true;
}

bool SelectIslands(TerraformDialog& d, std::int16_t value) { return Select(d.islands, value); }

bool SelectResolution(TerraformDialog& d, std::int16_t value) {
  return Select(d.resolution, value);
}

void StoreTerraformValues(const TerraformDialog& d, GameSettings& settings) {
  // The narrowing cast loses nothing, as opening and moving both keep the values within slider
  // ranges that lie between 0 and 150.
  for (const TerraformSliderRow& row : d.sliders)
    settings.*row.setting = static_cast<std::int16_t>(row.value);
  settings.Islands = d.islands.selected;
  settings.Resolution = d.resolution.selected;
}

bool PressTerraformOk(const TerraformDialog& d, Game& g) {
  if (!d.okEnabled) return false;
  // Stored before ChangeRes, which lays the window out for the resolution in the settings.
  // ChangeRes also replaces g.map, so no reference to the old map may be used after it.
  StoreTerraformValues(d, g.state.Settings);
  // The other settings wait for the next new map; the title map is made afresh in the size
  // chosen, at once.
  ChangeRes(g);
  return true;
}

}  // namespace tumbra
