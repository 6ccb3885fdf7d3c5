// The block transfers the map drawing is made of, with a fast path for blocks that lie wholly
// inside both buffers. Results are those of DrawSprite and BlockTransfer pixel for pixel: the
// AND and XOR passes are fused, which is the same as long as the sheet is not the target.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>

#include "fx/surface.h"

namespace tumbra {

inline bool BlockInside(const Surface& s, int x, int y, int w, int h) {
  return x >= 0 && y >= 0 && x + w <= s.Width() && y + h <= s.Height();
}

// AND with the mask at (mx, my) of the sheet, then XOR with the colour image at (cx, cy).
inline void SheetSprite(Surface& dest, int xd, int yd, int w, int h, const Surface& sheet, int mx,
                        int my, int cx, int cy) {
  assert(&dest != &sheet);
  if (!BlockInside(dest, xd, yd, w, h) || !BlockInside(sheet, mx, my, w, h) ||
      !BlockInside(sheet, cx, cy, w, h)) {
    DrawSprite(dest, xd, yd, w, h, sheet, mx, my, cx, cy);
    return;
  }
  const int dw = dest.Width(), sw = sheet.Width();
  std::uint32_t* d = dest.Data() + static_cast<std::size_t>(yd) * dw + xd;
  const std::uint32_t* m = sheet.Data() + static_cast<std::size_t>(my) * sw + mx;
  const std::uint32_t* c = sheet.Data() + static_cast<std::size_t>(cy) * sw + cx;
  for (int row = 0; row < h; ++row, d += dw, m += sw, c += sw) {
    for (int k = 0; k < w; ++k) d[k] = (d[k] & m[k]) ^ c[k];
  }
}

// An 8 x 8 sprite held outside the sheet (a composed one), drawn the same way, clipped.
struct Tile8 {
  std::uint32_t px[64];
};

inline void LocalSprite(Surface& dest, int xd, int yd, const Tile8& mask, const Tile8& color) {
  for (int row = 0; row < 8; ++row) {
    for (int k = 0; k < 8; ++k) {
      const int x = xd + k, y = yd + row;
      if (!dest.Inside(x, y)) continue;
      std::uint32_t& p = dest.Data()[static_cast<std::size_t>(y) * dest.Width() + x];
      p = (p & mask.px[row * 8 + k]) ^ color.px[row * 8 + k];
    }
  }
}

inline Tile8 SheetTile(const Surface& sheet, int x, int y) {
  Tile8 t{};
  for (int row = 0; row < 8; ++row)
    for (int k = 0; k < 8; ++k) t.px[row * 8 + k] = sheet.Pixel(x + k, y + row);
  return t;
}

}  // namespace tumbra
