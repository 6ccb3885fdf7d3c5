/*
 * Copies the menu checks into the settings before drawing the map again.
 */
#include "app/redraw_screen.h"

#include "app/game.h"
#include "app/settings_collect.h"
#include "fx/map_render_redraw.h"

namespace tumbra {

void RedrawScreen(Game& g) {
  CollectDrawSettings(g);
  RedrawOceanAndLand(g);
}

}  // namespace tumbra
