/*
 * Copies the graphics settings into a dialog model and puts them back on OK. The animation speed
 * is the exception: moving the slider changes the state and the running timer at once, so Cancel
 * has to undo it from the interval kept at opening. Both ways out finish by resetting the balls
 * and waves.
 */
#include "app/graphics_options_dialog.h"

#include <algorithm>

#include "base/settings_table.h"
#include "fx/debris.h"
#include "fx/flashing.h"
#include "fx/game_scene.h"
#include "fx/map_render_redraw.h"
#include "fx/waves.h"

namespace tumbra {

namespace {

using S = GameSettings;

bool OfferableColor(int index) { return index >= 1 && index <= kLastPlayerColor; }

void PaintColorList(ColorList& list, const GameState& s, int color) {
  // An index outside the player colours leaves the list as it was, so at opening it keeps its
  // default colours and an empty name.
  if (!OfferableColor(color)) return;
  list.shown = s.ColorTable[color].name;
  list.back = s.ColorTable[color].fill;
  list.fore = s.ColorTable[color].text;
}

// State and timer change together, because the next opening of the dialog reads the interval from
// the state.
void RunBallTimer(GameScene& g, std::int16_t interval) {
  g.state.BallInterval = interval;
  g.platform.SetTimer(TimerId::Ball, interval, true);
}

}  // namespace

GraphicsOptionsDialog OpenGraphicsOptionsDialog(const GameState& s) {
  GraphicsOptionsDialog d;
  d.checks = {{
      {"ExplosionsCheckbox", "Enable Explosions", &S::Explosions, false},
      {"WavesCheckbox", "Enable Waves", &S::Waves, false},
      {"FlashingCheckbox", "Flash Countries", &S::Flashing, false},
      {"PromptCheckbox", "Prompt to Save Map", &S::Prompt, false},
  }};
  // Only the value 1 counts as ticked; OK then stores plain 1 or 0.
  for (CheckBoxControl& c : d.checks) c.ticked = s.Settings.*c.setting == 1;

  const SettingKey& speed = *FindSettingKey("AnimSpeed");
  d.slider.low = speed.low;
  d.slider.high = speed.high;
  // Kept before clamping, so Cancel restores the true interval even if it lies outside the
  // slider's range.
  d.openedInterval = s.BallInterval;
  d.slider.value = std::clamp<int>(s.BallInterval, d.slider.low, d.slider.high);

  // A colour any slot wears, even an inactive one's, would hide that player among the
  // neutrals; White is the flash colour.
  for (int c = 1; c <= kLastPlayerColor; ++c)
    if (!SomeSlotWears(s, c)) d.colors.names.push_back(s.ColorTable[c].name);
  PaintColorList(d.colors, s, s.Settings.UnoccupiedColor);
  return d;
}

void SetGraphicsCheck(GraphicsOptionsDialog& d, GraphicsCheck c, bool ticked) {
  d.Check(c).ticked = ticked;
}

void MoveAnimationSlider(GraphicsOptionsDialog& d, GameScene& g, int value) {
  d.slider.value = std::clamp(value, d.slider.low, d.slider.high);
  RunBallTimer(g, static_cast<std::int16_t>(d.slider.value));
}

bool ChooseUnoccupiedColor(GraphicsOptionsDialog& d, const GameState& s, const std::string& name) {
  if (std::find(d.colors.names.begin(), d.colors.names.end(), name) == d.colors.names.end())
    return false;
  // Changes only what the list shows; PressGraphicsOk later turns the shown name back into an
  // index.
  PaintColorList(d.colors, s, ColorIndexByName(s.ColorTable, name));
  ++d.okFocus;
  return true;
}

void PressGraphicsOk(const GraphicsOptionsDialog& d, GameScene& g) {
  GameState& s = g.state;
  for (const CheckBoxControl& c : d.checks) s.Settings.*c.setting = c.ticked ? 1 : 0;
  const bool playing = s.AppState == kAppPlaying;
  if (playing && s.Settings.Flashing == 0) StopAllFlashing(g);

  const int color = ColorIndexByName(s.ColorTable, d.colors.shown);
  // A shown name that gives no player colour leaves the old setting in place.
  if (OfferableColor(color)) s.Settings.UnoccupiedColor = static_cast<std::int16_t>(color);
  if (playing) {
    // Comes after the new colour is stored and before the redraw, so that the map is drawn with
    // it.
    RecolorNeutralCountries(g);
    RedrawMap(g);
  }
  ResetBalls(g);
  ResetWaves(g);
}

void CancelGraphicsOptions(const GraphicsOptionsDialog& d, GameScene& g) {
  RunBallTimer(g, d.openedInterval);
  ResetBalls(g);
  ResetWaves(g);
}

}  // namespace tumbra
