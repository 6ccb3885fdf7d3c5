#include <array>
#include <string_view>

#include "assets/art/art_pixels.h"
#include "assets/art/land_map_parts.h"

namespace tumbra::art {
namespace {

// Troop digits, 4 pixels wide so that three of them fit a 15-pixel run with a clear column
// between them, 7 rows tall under one clear row. The mask is exactly the glyph: there is no
// room for an outline inside four columns, and the same mask draws the black digits, which must
// stay as crisp as the white ones. White digits only go on the dark colours, so they read
// without one.
constexpr int kFirstDigitCol = 20;
constexpr int kGlyphTop = 1;

constexpr std::array<std::array<std::string_view, 7>, 10> kGlyphs{{
    {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."},
    {"..#.", ".##.", "..#.", "..#.", "..#.", "..#.", ".###"},
    {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"},
    {"###.", "...#", "...#", ".##.", "...#", "...#", "###."},
    {"...#", "..##", ".#.#", "#..#", "####", "...#", "...#"},
    {"####", "#...", "###.", "...#", "...#", "#..#", ".##."},
    {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."},
    {"####", "...#", "...#", "..#.", "..#.", ".#..", ".#.."},
    {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."},
    {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."},
}};

}  // namespace

void DrawDigits(Surface& sheet) {
  for (int d = 0; d < 10; ++d) {
    const int x0 = (kFirstDigitCol + d) * kTile;
    FillBlock(sheet, x0, kMarkColorRow * kTile, kTile, kTile, 0);
    FillBlock(sheet, x0, kMarkMaskRow * kTile, kTile, kTile, kClear);
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 4; ++x) {
        if (kGlyphs[d][y][x] != '#') continue;
        sheet.SetPixel(x0 + x, kMarkColorRow * kTile + kGlyphTop + y, PackRgb(kWhite));
        sheet.SetPixel(x0 + x, kMarkMaskRow * kTile + kGlyphTop + y, kOpaque);
      }
    }
  }
}

}  // namespace tumbra::art
