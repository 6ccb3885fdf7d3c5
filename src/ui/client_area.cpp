/*
 * Draws the player-kind icons at the positions worked out from the player panel's layout.
 */
#include "ui/client_area.h"

#include <QPainter>

#include "app/game.h"
#include "app/player_icons.h"
#include "ui/tile_icons.h"

namespace tumbra {

void ClientArea::paintEvent(QPaintEvent*) {
  const double panelTop = game_.window.Control(ControlId::PlyrFrame).y;
  const PlayerPanel& names = game_.window.players;
  const double spacing = names.Name(2).y - names.Name(1).y;
  const auto icons = PlayerKindIcons(game_, spacing, panelTop);
  if (icons.empty()) return;
  QPainter p(this);
  // Positions are in unzoomed units. Two half steps draw at scale 1, three at 1.5, matching the
  // window's zoom.
  p.scale(halfSteps_ / 2.0, halfSteps_ / 2.0);
  for (const IconPlacement& icon : icons)
    p.drawImage(icon.x, icon.y, TileIcon(game_.gfx.LandMap, icon.column));
}

}  // namespace tumbra
