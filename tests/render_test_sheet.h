// A small, plain tile sheet in the game's layout, for tests whose pixels must be exact: tiles
// lose the edge row or column toward each water side, fillets are 2 x 2 corners, digits and
// piers are coded so a test can read them back.
#pragma once

#include <cstdint>

#include "base/colors.h"
#include "fx/surface.h"

namespace tumbra::testing {

constexpr std::uint32_t kOpaque = 0x000000;
constexpr std::uint32_t kClear = 0xFFFFFF;
constexpr std::uint32_t kHqGrey = 0xCCCCCC;
// Pier variant v is drawn as one pixel of this colour + v at (4, 4) of its tile.
constexpr std::uint32_t kPierBrown = 0x996600;
constexpr int kPierPixel = 4;

// Digit d shows white on rows k = 0..3 of its left column where bit k of d + 1 is set.
inline bool DigitRowLit(int d, int k) { return ((d + 1) >> k) & 1; }

inline void FillTile(Surface& s, int col, int row, std::uint32_t color) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) s.SetPixel(col * 8 + x, row * 8 + y, color);
}

inline bool TileShapeOpaque(int t, int x, int y) {
  if (t >= 15) {  // corner fillets: top-left, top-right, bottom-left, bottom-right
    const bool right = t == 16 || t == 18, bottom = t == 17 || t == 18;
    return (right ? x >= 6 : x <= 1) && (bottom ? y >= 6 : y <= 1);
  }
  if ((t & 1) && x == 7) return false;
  if ((t & 2) && x == 0) return false;
  if ((t & 4) && y == 7) return false;
  if ((t & 8) && y == 0) return false;
  return true;
}

// Border mark of style s (1..4) and sheet side q (0 top, 1 bottom, 2 right, 3 left): a line of
// 5 - s pixels from index 2 along that edge; style 4 has no bottom or left mark.
inline bool MarkOpaque(int s, int q, int x, int y) {
  if (s == 4 && (q == 1 || q == 3)) return false;
  const int len = 5 - s;
  const int along = (q <= 1) ? x : y;
  const int edge = q == 0 ? y == 0 : q == 1 ? y == 7 : q == 2 ? x == 7 : x == 0;
  return edge && along >= 2 && along < 2 + len;
}

inline Surface MakeTestSheet(const ColorTableType& colors) {
  Surface s(608, 128);
  s.Clear(kClear);
  for (int set = 0; set < 4; ++set) {
    for (int t = 0; t <= 18; ++t) {
      const int col = 19 * set + t;
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          const bool opaque = TileShapeOpaque(t, x, y);
          s.SetPixel(col * 8 + x, 12 * 8 + y, opaque ? kOpaque : kClear);
          for (int c = 1; c <= kNumColors; ++c)
            s.SetPixel(col * 8 + x, (c - 1) * 8 + y, opaque ? PackRgb(colors[c].fill) : 0);
        }
      }
      if (t >= 15) {  // contour fillet masks: one pixel larger
        for (int y = 0; y < 8; ++y)
          for (int x = 0; x < 8; ++x) {
            const bool right = t == 16 || t == 18, bottom = t == 17 || t == 18;
            const bool opaque = (right ? x >= 5 : x <= 2) && (bottom ? y >= 5 : y <= 2);
            s.SetPixel(col * 8 + x, 13 * 8 + y, opaque ? kOpaque : kClear);
          }
      }
    }
  }
  FillTile(s, 0, 13, 0);
  for (int i = 0; i < 8; ++i) {
    s.SetPixel(8 + i, 13 * 8 + 0, kOpaque);   // contour: top row
    s.SetPixel(16 + 7, 13 * 8 + i, kOpaque);  // contour: right column
  }
  FillTile(s, 0, 14, 0);
  FillTile(s, 4, 14, 0);
  FillTile(s, 19, 14, 0);
  for (int i = 0; i < 8; ++i) {
    s.SetPixel(19 * 8 + i, 14 * 8 + i, kHqGrey);
    s.SetPixel(19 * 8 + i, 15 * 8 + i, kOpaque);
  }
  for (int d = 0; d <= 9; ++d) {
    FillTile(s, 20 + d, 14, 0);
    for (int k = 0; k < 4; ++k) {
      if (!DigitRowLit(d, k)) continue;
      s.SetPixel((20 + d) * 8, 14 * 8 + k, 0xFFFFFF);
      s.SetPixel((20 + d) * 8, 15 * 8 + k, kOpaque);
    }
  }
  for (int v = 0; v < 3; ++v) {
    for (int m = 1; m <= 14; ++m) {
      const int col = 29 + m + 14 * v;
      FillTile(s, col, 14, 0);
      s.SetPixel(col * 8 + kPierPixel, 14 * 8 + kPierPixel, kPierBrown + v);
      s.SetPixel(col * 8 + kPierPixel, 15 * 8 + kPierPixel, kOpaque);
    }
  }
  for (int style = 1; style <= 4; ++style)
    for (int q = 0; q < 4; ++q)
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          s.SetPixel((4 * (style - 1) + q) * 8 + x, 15 * 8 + y,
                     MarkOpaque(style, q, x, y) ? kOpaque : kClear);
  return s;
}

}  // namespace tumbra::testing
