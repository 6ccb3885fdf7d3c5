#include <functional>

#include "assets/art/art_pixels.h"
#include "assets/art/land_map_parts.h"

namespace tumbra::art {
namespace {

TileShape ShapeOf(const std::function<bool(int x, int y)>& opaque) {
  TileShape s{};
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) s[y][x] = opaque(x, y);
  return s;
}

// A border mark on one side of the cell: `length` pixels centred along that side. An odd
// single pixel sits at 4 along the top and bottom and at 3 down the sides, so the marks of the
// top and right sides mirror each other about the top-right corner.
TileShape SideMark(int side, int length) {
  if (length == 0) return TileShape{};
  const int topStart = length == 1 ? 4 : (kTile - length) / 2;
  const int sideStart = length == 1 ? 3 : (kTile - length) / 2;
  return ShapeOf([&](int x, int y) {
    switch (side) {
      case 0: return y == 0 && x >= topStart && x < topStart + length;
      case 1: return y == kTile - 1 && x >= topStart && x < topStart + length;
      case 2: return x == kTile - 1 && y >= sideStart && y < sideStart + length;
      default: return x == 0 && y >= sideStart && y < sideStart + length;
    }
  });
}

// Mark lengths per border style (1..4) and side (top, bottom, right, left). Small Dots marks only
// the top and right, so a border between two cells gets one dot, not two.
constexpr int kMarkLength[4][4] = {{4, 4, 4, 4}, {2, 2, 2, 2}, {1, 1, 1, 1}, {1, 0, 1, 0}};

// Single light grey pixels on diagonals, every other pixel along each diagonal: it reads as a
// fine raised texture on any colour and tiles seamlessly across an HQ country. The dots sit on
// odd rows and even columns, so none falls on the top row or the right column: the map drawing
// lays a cell's contour lines there before the pattern, and a dot would break the line.
bool HqDot(int x, int y) { return y % 2 == 1 && (x + y) % 4 == 1; }
constexpr Rgb kHqGrey{204, 204, 204};

constexpr int kScratchCol = 18;
constexpr int kHqCol = 19;
constexpr int kAllWhiteCol = 17;
constexpr int kBlackCols[] = {0, 4};

}  // namespace

void DrawLandMarks(Surface& sheet) {
  // Row 13: the black block of contour lines (left black) and the two contour masks.
  PutMaskTile(sheet, 1, kContourRow, ShapeOf([](int, int y) { return y == 0; }));
  PutMaskTile(sheet, 2, kContourRow, ShapeOf([](int x, int) { return x == kTile - 1; }));

  // Row 14: black blocks for marks and black digits; the mask row below starts all clear.
  for (int col : kBlackCols) FillBlock(sheet, col * kTile, kMarkColorRow * kTile, kTile, kTile, 0);
  FillBlock(sheet, 0, kMarkMaskRow * kTile, sheet.Width(), kTile, kClear);

  for (int style = 1; style <= 4; ++style)
    for (int side = 0; side < 4; ++side)
      PutMaskTile(sheet, 4 * (style - 1) + side, kMarkMaskRow,
                  SideMark(side, kMarkLength[style - 1][side]));

  FillBlock(sheet, kAllWhiteCol * kTile, kMarkMaskRow * kTile, kTile, kTile, kClear);
  // Scratch for HQ cells: an empty sprite (black colour, clear mask) until the map drawing uses it.
  FillBlock(sheet, kScratchCol * kTile, kMarkColorRow * kTile, kTile, kTile, 0);
  FillBlock(sheet, kScratchCol * kTile, kMarkMaskRow * kTile, kTile, kTile, kClear);

  const TileShape hq = ShapeOf(HqDot);
  PutMaskTile(sheet, kHqCol, kMarkMaskRow, hq);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x)
      sheet.SetPixel(kHqCol * kTile + x, kMarkColorRow * kTile + y, hq[y][x] ? PackRgb(kHqGrey) : 0);
}

}  // namespace tumbra::art
