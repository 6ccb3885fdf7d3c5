// A picture buffer: 32-bit RGB pixels (0x00RRGGBB) with clipped block transfers, the primitive
// every map, debris and wave drawing is made of.
#pragma once

#include <cstdint>
#include <vector>

#include "base/colors.h"

namespace tumbra {

constexpr std::uint32_t PackRgb(Rgb c) {
  return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}
constexpr Rgb UnpackRgb(std::uint32_t p) {
  return Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
             static_cast<std::uint8_t>(p)};
}

enum class RasterOp { Copy, And, Or, Xor };

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height) { Resize(width, height); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // New size, every pixel cleared to black.
  void Resize(int width, int height);
  void Clear(std::uint32_t color = 0);

  // Reads outside the buffer give black; writes outside it are ignored.
  std::uint32_t Pixel(int x, int y) const {
    return Inside(x, y) ? pixels_[Index(x, y)] : 0;
  }
  void SetPixel(int x, int y, std::uint32_t color) {
    if (Inside(x, y)) pixels_[Index(x, y)] = color;
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  const std::uint32_t* Data() const { return pixels_.data(); }
  std::uint32_t* Data() { return pixels_.data(); }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// Transfers the w x h block at (xs, ys) of `src` onto (xd, yd) of `dest` with `op`; pixels that
// fall outside either buffer are skipped. `src` and `dest` may be the same buffer.
void BlockTransfer(Surface& dest, int xd, int yd, int w, int h, const Surface& src, int xs,
                   int ys, RasterOp op);

// A transparent sprite: AND with the mask (black where opaque, white where clear), then XOR
// with the colour image (black where clear).
void DrawSprite(Surface& dest, int xd, int yd, int w, int h, const Surface& sheet, int maskX,
                int maskY, int colorX, int colorY);

}  // namespace tumbra
