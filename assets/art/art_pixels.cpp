/*
 * Writes solid blocks, masks and text pictures straight into a caller's surface, and renders whole
 * pictures from a colour function. Masks use black for opaque and white for clear. Drawing
 * overwrites whatever is there, clear pixels included, so where areas overlap the later call wins.
 */
#include "assets/art/art_pixels.h"

#include <algorithm>
#include <cmath>

namespace tumbra::art {

void FillBlock(Surface& sheet, int x, int y, int w, int h, std::uint32_t color) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) sheet.SetPixel(x + i, y + j, color);
}

void PutMaskTile(Surface& sheet, int col, int row, const TileShape& shape) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x)
      sheet.SetPixel(col * kTile + x, row * kTile + y, shape[y][x] ? kOpaque : kClear);
}

namespace {
std::uint8_t Channel(double v) {
  // Rounds before clamping, so factors that overshoot saturate instead of wrapping round in the
  // byte.
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

Rgb Shade(Rgb c, double f) {
  if (f <= 1.0) return Rgb{Channel(c.r * f), Channel(c.g * f), Channel(c.b * f)};
  // For example, f = 1.45 moves a channel of 64 by 0.45 of the way to 255, giving 150.
  return Mix(c, kWhite, f - 1.0);
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return Rgb{Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t),
             Channel(a.b + (b.b - a.b) * t)};
}

void PutPicture(Surface& sheet, int colorX, int colorY, int maskX, int maskY,
                std::initializer_list<std::string_view> rows, std::span<const Ink> inks) {
  int y = 0;
  for (std::string_view row : rows) {
    // Each row sets its own width: pixels past a short row's end keep their old content, and an
    // empty row only moves down one.
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      const auto ink = std::find_if(inks.begin(), inks.end(),
                                    [&](const Ink& i) { return i.key == row[x]; });
      const bool opaque = ink != inks.end();
      sheet.SetPixel(colorX + x, colorY + y, opaque ? ink->color : 0);
      sheet.SetPixel(maskX + x, maskY + y, opaque ? kOpaque : kClear);
    }
    ++y;
  }
}

Surface SampleSquare(int size, const std::function<Rgb(double u, double v)>& colorAt) {
  Surface picture(size, size);
  constexpr int kSamples = 4;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0;
      for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
          // Samples sit at the centres of a 4 x 4 grid, at 0.125, 0.375, 0.625 and 0.875 of the
          // pixel, so u and v stay strictly inside 0..1.
          const Rgb c = colorAt((x + (i + 0.5) / kSamples) / size, (y + (j + 0.5) / kSamples) / size);
          r += c.r;
          g += c.g;
          b += c.b;
        }
      }
      constexpr double n = kSamples * kSamples;
      picture.SetPixel(x, y, PackRgb(Rgb{static_cast<std::uint8_t>(std::lround(r / n)),
                                         static_cast<std::uint8_t>(std::lround(g / n)),
                                         static_cast<std::uint8_t>(std::lround(b / n))}));
    }
  }
  return picture;
}

}  // namespace tumbra::art
