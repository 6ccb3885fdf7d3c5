/*
 * Runs the per-country flash as a small countdown kept in the map. Starting a flash fills the four
 * values, the timer counts them down, and one redraw follows when a country toggles. Starting or
 * stopping a flash draws nothing itself.
 */
#include "fx/flashing.h"

#include "fx/game_scene.h"
#include "fx/map_render_redraw.h"

namespace tumbra {

namespace {

enum FlashParam : std::int32_t { kShownWhite = 1, kTicksLeft = 2, kPeriod = 3, kToggles = 4 };

std::int16_t Get(const Map& map, std::int32_t country, std::int32_t param) {
  return map.Flash(country, param);
}
void Set(Map& map, std::int32_t country, std::int32_t param, std::int16_t value) {
  map.SetFlash(country, param, value);
}

void StartFlash(GameScene& g, std::int32_t country, std::int16_t ticks) {
  Map& map = *g.map;
  if (g.state.Settings.Flashing == 0) return;
  // The accessor would move a bad number onto an edge country; flash nothing instead.
  if (country < 1 || country > map.NumberOfCountries()) return;
  // With 6 ticks and one toggle, the country is white at once, the sixth update turns it back, and
  // the countdown then rests at 0.
  Set(map, country, kShownWhite, 1);
  Set(map, country, kTicksLeft, ticks);
  Set(map, country, kPeriod, ticks);
  Set(map, country, kToggles, 1);
}

}  // namespace

void FlashShort(GameScene& g, std::int32_t country) { StartFlash(g, country, 6); }
void FlashMedium(GameScene& g, std::int32_t country) { StartFlash(g, country, 12); }
void FlashLong(GameScene& g, std::int32_t country) { StartFlash(g, country, 30); }

bool UpdateFlashing(Map& map, std::int32_t country) {
  const std::int16_t left = Get(map, country, kTicksLeft);
  if (left <= 0) return false;
  Set(map, country, kTicksLeft, static_cast<std::int16_t>(left - 1));
  if (left - 1 != 0) return false;
  Set(map, country, kShownWhite, static_cast<std::int16_t>(1 - Get(map, country, kShownWhite)));
  const auto toggles = static_cast<std::int16_t>(Get(map, country, kToggles) - 1);
  Set(map, country, kToggles, toggles);
  // Only a toggle still to do reloads the countdown; otherwise it stays at 0, which marks the
  // flash as over.
  if (toggles > 0) Set(map, country, kTicksLeft, Get(map, country, kPeriod));
  return true;
}

void FlashTick(GameScene& g) {
  if (g.state.AppState != kAppPlaying || g.state.Settings.Flashing == 0) return;
  Map& map = *g.map;
  bool changed = false;
  for (std::int32_t c = 1; c <= map.NumberOfCountries(); ++c) {
    // No early exit: every country must lose its tick, even after one has toggled.
    if (UpdateFlashing(map, c)) changed = true;
  }
  if (changed) RedrawMap(g);
}

void StopAllFlashing(GameScene& g) {
  Map& map = *g.map;
  for (std::int32_t c = 1; c <= map.NumberOfCountries(); ++c) {
    // Clearing the white flag too matters, since a zero countdown alone would leave the country
    // white.
    for (std::int32_t p = kShownWhite; p <= kToggles; ++p) Set(map, c, p, 0);
  }
}

void FlashTimerTick(GameScene& g) { FlashTick(g); }

}  // namespace tumbra
