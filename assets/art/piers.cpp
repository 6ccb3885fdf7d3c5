#include "assets/art/art_pixels.h"
#include "assets/art/land_map_parts.h"
#include "assets/art/land_shapes.h"

namespace tumbra::art {
namespace {

constexpr Rgb kPierBrown{153, 102, 0};
constexpr int kFirstPierCol = 30;
constexpr int kPierVariants = 3;

// The offset at which the map drawing places the pier tile of water mask m: toward the water,
// so a pier can reach past the coast into the neighbouring sea cell.
void PierShift(int m, int& dx, int& dy) {
  dx = dy = 0;
  switch (m) {
    case 1: dx = 3; break;
    case 2: dx = -3; break;
    case 4: dy = 3; break;
    case 8: dy = -3; break;
    case 5: dx = 2; dy = 2; break;
    case 6: dx = -2; dy = 2; break;
    case 9: dx = 2; dy = -2; break;
    case 10: dx = -2; dy = -2; break;
    default: break;
  }
}

// A jetty straight out from one side, described for the right side: `out` runs from the land
// toward the sea (cell x), `across` along the coast (cell y). The three variants sit at
// different places along the coast and end differently: plain, with a T head, with a bent end.
bool StraightPier(int v, int out, int across) {
  switch (v) {
    case 0: return out >= 4 && out <= 10 && (across == 3 || across == 4);
    case 1:
      return (out >= 4 && out <= 10 && (across == 2 || across == 3)) ||
             (out >= 9 && out <= 10 && across >= 1 && across <= 4);
    default:
      return (out >= 4 && out <= 9 && (across == 4 || across == 5)) ||
             (out >= 8 && out <= 9 && across >= 4 && across <= 7);
  }
}

// A jetty out of a rounded corner, toward the bottom right, along the diagonal.
bool DiagonalPier(int v, int x, int y) {
  const int lean = x - y;
  const bool plank = x >= 4 && x <= 9 && y >= 3 && y <= 9 && (lean == v - 1 || lean == v);
  const bool head = v == 1 && x >= 8 && x <= 9 && y >= 8 && y <= 9;
  return plank || head;
}

// A cell with water on opposite sides: planks from the middle out to every water side.
bool CrossPier(int m, int v, int x, int y) {
  const int lane = 2 + v;  // the plank's two rows (or columns): 2..3, 3..4 or 4..5
  const bool inRow = y == lane || y == lane + 1;
  const bool inCol = x == lane || x == lane + 1;
  return (inRow && (m & kWaterRight) && x >= lane) || (inRow && (m & kWaterLeft) && x <= lane + 1) ||
         (inCol && (m & kWaterBelow) && y >= lane) || (inCol && (m & kWaterAbove) && y <= lane + 1);
}

// Whether cell pixel (x, y) of a coastal cell with water mask m is part of pier variant v.
bool PierPixel(int m, int v, int x, int y) {
  constexpr int kLast = kTile - 1;
  switch (m) {
    case kWaterRight: return StraightPier(v, x, y);
    case kWaterLeft: return StraightPier(v, kLast - x, y);
    case kWaterBelow: return StraightPier(v, y, x);
    case kWaterAbove: return StraightPier(v, kLast - y, x);
    case kWaterRight | kWaterBelow: return DiagonalPier(v, x, y);
    case kWaterLeft | kWaterBelow: return DiagonalPier(v, kLast - x, y);
    case kWaterRight | kWaterAbove: return DiagonalPier(v, x, kLast - y);
    case kWaterLeft | kWaterAbove: return DiagonalPier(v, kLast - x, kLast - y);
    default: return CrossPier(m, v, x, y);
  }
}

}  // namespace

void DrawPiers(Surface& sheet) {
  for (int v = 0; v < kPierVariants; ++v) {
    for (int m = 1; m <= 14; ++m) {
      const int col = kFirstPierCol - 1 + m + 14 * v;
      int dx = 0, dy = 0;
      PierShift(m, dx, dy);
      TileShape shape{};
      for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) shape[y][x] = PierPixel(m, v, x + dx, y + dy);
      PutMaskTile(sheet, col, kMarkMaskRow, shape);
      for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
          sheet.SetPixel(col * kTile + x, kMarkColorRow * kTile + y,
                         shape[y][x] ? PackRgb(kPierBrown) : 0);
    }
  }
}

}  // namespace tumbra::art
