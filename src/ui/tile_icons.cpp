/*
 * Cuts one icon out of the tile sheet, taking colour and transparency from separate rows.
 */
#include "ui/tile_icons.h"

#include <cstdint>

namespace tumbra {

QImage TileIcon(const Surface& sheet, int column) {
  constexpr int kColourRow = 13, kMaskRow = 14;
  QImage image(8, 8, QImage::Format_ARGB32);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Column 5 covers x 40 to 47, its mask y 112 to 119.
      const bool opaque = sheet.Pixel(column * 8 + x, kMaskRow * 8 + y) == 0;
      const std::uint32_t colour = sheet.Pixel(column * 8 + x, kColourRow * 8 + y);
      image.setPixel(x, y, opaque ? (0xFF000000u | colour) : 0u);
    }
  }
  return image;
}

}  // namespace tumbra
