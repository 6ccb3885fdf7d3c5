#include "ui/client_area.h"

#include <QImage>
#include <QPainter>

#include "app/game.h"
#include "app/player_icons.h"

namespace tumbra {

namespace {

// An 8 x 8 icon of the tile sheet with its mask applied: opaque where the mask is black.
QImage IconImage(const Surface& sheet, int column) {
  constexpr int kColourRow = 13, kMaskRow = 14;
  QImage image(8, 8, QImage::Format_ARGB32);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool opaque = sheet.Pixel(column * 8 + x, kMaskRow * 8 + y) == 0;
      const std::uint32_t colour = sheet.Pixel(column * 8 + x, kColourRow * 8 + y);
      image.setPixel(x, y, opaque ? (0xFF000000u | colour) : 0u);
    }
  }
  return image;
}

}  // namespace

void ClientArea::paintEvent(QPaintEvent*) {
  const double panelTop = game_.window.Control(ControlId::PlyrFrame).y;
  const PlayerPanel& names = game_.window.players;
  const double spacing = names.Name(2).y - names.Name(1).y;
  const auto icons = PlayerKindIcons(game_, spacing, panelTop);
  if (icons.empty()) return;
  QPainter p(this);
  for (const IconPlacement& icon : icons)
    p.drawImage(icon.x, icon.y, IconImage(game_.gfx.LandMap, icon.column));
}

}  // namespace tumbra
