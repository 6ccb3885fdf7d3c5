#include "fx/surface.h"

#include <algorithm>

namespace tumbra {

void Surface::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

void Surface::Clear(std::uint32_t color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void BlockTransfer(Surface& dest, int xd, int yd, int w, int h, const Surface& src, int xs,
                   int ys, RasterOp op) {
  if (&dest == &src) {
    // A buffer onto itself: take the source block aside first so overlaps read old pixels.
    Surface block(w, h);
    BlockTransfer(block, 0, 0, w, h, src, xs, ys, RasterOp::Copy);
    // Pixels outside the source stay out: clip to the part of the block that came from it.
    const int cx = std::max(0, -xs), cy = std::max(0, -ys);
    BlockTransfer(dest, xd + cx, yd + cy, std::min(w, src.Width() - xs) - cx,
                  std::min(h, src.Height() - ys) - cy, block, cx, cy, op);
    return;
  }
  // Clip the rectangle against both buffers at once.
  const int x0 = std::max({0, -xd, -xs});
  const int y0 = std::max({0, -yd, -ys});
  const int x1 = std::min({w, dest.Width() - xd, src.Width() - xs});
  const int y1 = std::min({h, dest.Height() - yd, src.Height() - ys});
  if (x0 >= x1 || y0 >= y1) return;
  const int width = x1 - x0;
  for (int row = y0; row < y1; ++row) {
    const std::uint32_t* s =
        src.Data() + static_cast<std::size_t>(ys + row) * src.Width() + (xs + x0);
    std::uint32_t* d = dest.Data() + static_cast<std::size_t>(yd + row) * dest.Width() + (xd + x0);
    switch (op) {
      case RasterOp::Copy: std::copy_n(s, width, d); break;
      case RasterOp::And: for (int k = 0; k < width; ++k) d[k] &= s[k]; break;
      case RasterOp::Or: for (int k = 0; k < width; ++k) d[k] |= s[k]; break;
      case RasterOp::Xor: for (int k = 0; k < width; ++k) d[k] ^= s[k]; break;
    }
  }
}

void DrawSprite(Surface& dest, int xd, int yd, int w, int h, const Surface& sheet, int maskX,
                int maskY, int colorX, int colorY) {
  BlockTransfer(dest, xd, yd, w, h, sheet, maskX, maskY, RasterOp::And);
  BlockTransfer(dest, xd, yd, w, h, sheet, colorX, colorY, RasterOp::Xor);
}

}  // namespace tumbra
