#include "fx/map_render_redraw.h"

#include "app/game.h"
#include "app/settings_collect.h"
#include "fx/ocean.h"
#include "fx/map_render.h"

namespace tumbra {

void RedrawMap(Game& g) { DisplayMap(g); }

void RedrawScreen(Game& g) {
  CollectDrawSettings(g);
  if (g.state.AppState == kAppPlaying) {
    Map& map = *g.map;
    const int n = map.NumberOfCountries();
    for (int c = 1; c <= n; ++c)
      if (map.Owner(c) == 0) map.CountryColor(c) = g.state.Settings.UnoccupiedColor;
  }
  DrawBkg(g);
  RedrawMap(g);
}

}  // namespace tumbra
