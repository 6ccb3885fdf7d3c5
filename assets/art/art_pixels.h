// Pixel helpers shared by the art routines: tile shapes, masks beside colour images, and small
// pictures written as rows of text.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "base/colors.h"
#include "fx/surface.h"

namespace tumbra::art {

constexpr std::uint32_t kOpaque = 0x000000;  // mask pixel where the sprite shows
constexpr std::uint32_t kClear = 0xFFFFFF;   // mask pixel where the background shows
constexpr int kTile = 8;

// An 8 x 8 tile shape, indexed [y][x]; true where the sprite is opaque.
using TileShape = std::array<std::array<bool, kTile>, kTile>;

// Fills a w x h block of the sheet with one colour.
void FillBlock(Surface& sheet, int x, int y, int w, int h, std::uint32_t color);
// The shape as a mask tile at tile (col, row): black where opaque, white elsewhere.
void PutMaskTile(Surface& sheet, int col, int row, const TileShape& shape);

// A colour scaled toward black (f < 1) or toward white (f > 1, by f - 1 of the distance).
Rgb Shade(Rgb c, double f);
// The colour t of the way from a to b.
Rgb Mix(Rgb a, Rgb b, double t);

// One letter of a text picture and the colour it stands for.
struct Ink {
  char key;
  std::uint32_t color;
};

// Writes a small picture given as text rows (one character per pixel, '.' for clear) as a colour
// image at (colorX, colorY) and its mask at (maskX, maskY). Letters missing from `inks` are
// treated as clear, so a typo shows as a hole rather than garbage.
void PutPicture(Surface& sheet, int colorX, int colorY, int maskX, int maskY,
                std::initializer_list<std::string_view> rows, std::span<const Ink> inks);

// A size x size picture of a drawing given as the colour at each point of the unit square,
// four by four samples a pixel so that curved edges come out smooth at any size.
Surface SampleSquare(int size, const std::function<Rgb(double u, double v)>& colorAt);

}  // namespace tumbra::art
