#include "app/map_clicks.h"

#include <cmath>

#include "ai/relations.h"
#include "app/game.h"
#include "app/player_actions.h"
#include "app/status_panels.h"
#include "base/country_type.h"
#include "rules/strength.h"
#include "fx/debris.h"
#include "fx/flashing.h"
#include "fx/map_render_redraw.h"
#include "fx/sound.h"

namespace tumbra {

namespace {

// Floor, so a click in the margin left of or above the map falls in column or row 0.
int CellOf(double pixel, int origin) {
  return static_cast<int>(std::floor((std::floor(pixel) - origin) / kMapCellPixels)) + 1;
}

void Splash(Game& g, double x, double y, int count, int lift) {
  SpawnDebris(g, count, static_cast<std::int32_t>(std::floor(x)) - kMapLeft,
              static_cast<std::int32_t>(std::floor(y)) - kMapTop, lift, 20, 0, 2, 0);
  SoundSplash(g);
}

// A second right click on the same country: flash every country its troops could reach, and
// stop its own flash so the neighbours stand out.
void FlashReach(Game& g, std::int32_t v) {
  Map& m = *g.map;
  const bool port = HasPortBit(m.CountryType(v));
  for (int c = 1; c <= m.NumberOfCountries(); ++c) {
    if (c == v) continue;
    const int rel = CountryRelation(g, v, c);
    if (rel == kRelationLand || (rel == kRelationWater && port)) FlashLong(g, c);
  }
  for (std::int32_t k = 1; k <= 4; ++k) {
    std::int32_t country = v, param = k;
    m.SetFlash(country, param, 0);
  }
  RedrawMap(g);
  g.state.LastInspected = -g.state.LastInspected;
}

void HideAttackLines(Game& g) {
  for (CountryLabel id : {CountryLabel::AttackTxt, CountryLabel::AttackTot, CountryLabel::AttackLnd,
                          CountryLabel::AttackWtr})
    g.window.country.Label(id).visible = false;
  g.window.Touch();
}

void Inspect(Game& g, std::int32_t v) {
  const int viewer = InspectingViewer(g);
  StrengthCalculation(g, viewer, v);
  PopulateCountryFrame(g, viewer, v);
  const bool viewerHere =
      viewer >= 1 && viewer <= kNumSlots && g.state.Players[viewer].PlayerKind == kKindHuman;
  // Another player's strengths are not for a human's eyes; only the defence stays.
  if (!viewerHere) HideAttackLines(g);
  if (v == g.state.LastInspected) {
    FlashReach(g, v);
    return;
  }
  FlashMedium(g, v);
  RedrawMap(g);
  g.state.LastInspected = v;
}

}  // namespace

int InspectingViewer(const Game& g) {
  int humans = 0, human = 0;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    if (g.state.Players[slot].PlayerKind != kKindHuman) continue;
    ++humans;
    human = slot;
  }
  return humans == 1 ? human : g.state.Turn;
}

void MapMouseDown(Game& g, MouseButton button, double x, double y) {
  GameState& s = g.state;
  if (s.AppState != kAppPlaying || s.EventPending) return;
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  const Map& m = *g.map;
  const int col = CellOf(x, kMapLeft);
  const int row = CellOf(y, kMapTop);
  if (!m.InGrid(col, row)) return;
  const std::int32_t v = m.Cell(col, row);

  if (button == MouseButton::Left) {
    if (v < kWaterCodeBase) {  // only water splashes; DoAction ignores what is not a country
      if (s.Turn >= 1 && s.Turn <= kNumSlots && s.Players[s.Turn].PlayerKind == kKindHuman) {
        std::int16_t turn = s.Turn, phase = s.Phase;
        DoAction(g, v, turn, phase);
        s.Turn = turn;
        s.Phase = phase;
      }
    } else {
      Splash(g, x, y, 18, 15);
    }
    return;
  }
  if (button != MouseButton::Right) return;
  if (IsLandValue(v)) {
    Inspect(g, v);
    return;
  }
  Splash(g, x, y, 28, 18);
  PopulateCountryFrame(g, InspectingViewer(g), v);
  s.LastInspected = v;
}

}  // namespace tumbra
