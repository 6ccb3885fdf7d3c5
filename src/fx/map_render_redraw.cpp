/*
 * Repaints the still map, either the land alone or ocean and land together.
 */
#include "fx/map_render_redraw.h"

#include "fx/game_scene.h"
#include "fx/ocean.h"
#include "fx/map_render.h"

namespace tumbra {

void RedrawMap(GameScene& g) { DisplayMap(g); }

void RecolorNeutralCountries(GameScene& g) {
  Map& map = *g.map;
  const int n = map.NumberOfCountries();
  for (int c = 1; c <= n; ++c)
    if (map.Owner(c) == 0) map.CountryColor(c) = g.state.Settings.UnoccupiedColor;
}

void RedrawOceanAndLand(GameScene& g) {
  if (g.state.AppState == kAppPlaying) RecolorNeutralCountries(g);
  // The ocean covers all of MapBuffer, so the land must come after it, already recoloured.
  DrawBkg(g);
  RedrawMap(g);
}

}  // namespace tumbra
