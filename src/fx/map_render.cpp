#include "fx/map_render.h"

#include <algorithm>

#include "fx/game_scene.h"
#include "base/country_type.h"
#include "base/random.h"
#include "fx/map_render_blit.h"

namespace tumbra {

namespace {

using namespace sheet;

constexpr std::int32_t kOutside = -1;

// An empty cell (0) draws as water too.
bool DrawnAsWater(std::int32_t v) { return v == 0 || IsWaterValue(v); }
bool IsCountryCell(std::int32_t v) { return v >= 1 && IsLandValue(v); }

// Int(v * parts), kept inside the sheet's variant sets even for a damaged variation value.
int Variant(float v, int parts) { return std::clamp(Int(static_cast<double>(v) * parts), 0, parts - 1); }

// Pixel row of a colour's tile images; a colour index outside 1..12 points above the sheet, so
// the tile keeps its black mask shape and reads no other row's pixels.
int ColorY(std::int32_t color) {
  return color >= 1 && color <= kNumColors ? (color - 1) * kTile : -kTile;
}

struct Neighbourhood {
  std::int32_t U, D, R, L, UR, UL, DR;
};

class MapPainter {
 public:
  MapPainter(const GameScene& g, const Surface& src, Surface& dest)
      : g_(g), map_(*g.map), src_(src), dest_(dest), regions_(map_.RegionTableSize()),
        borders_(g.state.Settings.Borders) {}

  void Cells() {
    for (int x = 1; x <= map_.Xsize(); ++x)
      for (int y = 1; y <= map_.Ysize(); ++y) Cell(x, y);
  }

  void TroopCounts() {
    const int n = map_.NumberOfCountries();
    for (int c = 1; c <= n; ++c) Digits(c);
  }

 private:
  std::int32_t At(int x, int y) const { return map_.InGrid(x, y) ? map_.Cell(x, y) : kOutside; }
  bool Drawable(std::int32_t v) const { return IsCountryCell(v) && v <= regions_; }
  bool Other(std::int32_t v, std::int32_t c) const { return IsCountryCell(v) && v != c; }
  std::int32_t Shown(std::int32_t c) const { return ShownColor(g_, c); }

  void Sprite(int xd, int yd, int w, int h, int mx, int my, int cx, int cy) {
    SheetSprite(dest_, xd, yd, w, h, src_, mx, my, cx, cy);
  }

  void Cell(int x, int y) {
    const std::int32_t c = map_.Cell(x, y);
    if (!Drawable(c)) return;
    const Neighbourhood n{At(x, y - 1), At(x, y + 1), At(x + 1, y),    At(x - 1, y),
                          At(x + 1, y - 1), At(x - 1, y - 1), At(x + 1, y + 1)};
    const int m = (DrawnAsWater(n.R) ? 1 : 0) + (DrawnAsWater(n.L) ? 2 : 0) +
                  (DrawnAsWater(n.D) ? 4 : 0) + (DrawnAsWater(n.U) ? 8 : 0);
    const float v = map_.CellVariation(x, y);
    const int set = Variant(v, 4);
    const int b = 19 * set;
    const int px = (x - 1) * kTile, py = (y - 1) * kTile;
    const int colorY = ColorY(Shown(c));
    const bool contours = borders_ == kBordersContours;
    const int maskY = kTileMaskRow * kTile;

    Sprite(px, py, kTile, kTile, (b + m) * kTile, maskY, (b + m) * kTile, colorY);

    if (contours) {
      const int lineColorX = 0, rowY = kContourRow * kTile;
      if (Other(n.U, c)) Sprite(px, py, kTile, kTile, 1 * kTile, rowY, lineColorX, rowY);
      if (Other(n.R, c)) Sprite(px, py, kTile, kTile, 2 * kTile, rowY, lineColorX, rowY);
    }

    if (HasHQBit(map_.CountryType(c))) Headquarters(px, py, b + m);

    // Fillets round off the diagonal corners of the neighbours, in the neighbours' colours.
    const int filletMaskY = (contours ? kFilletContourRow : kTileMaskRow) * kTile;
    auto fillet = [&](int tile, std::int32_t other) {
      if (!Drawable(other)) return;
      Sprite(px, py, kTile, kTile, (b + tile) * kTile, filletMaskY, (b + tile) * kTile,
             ColorY(Shown(other)));
    };
    if (n.U == n.L && Other(n.U, c)) fillet(15, n.U);
    if (n.U == n.R && Other(n.R, c)) fillet(16, n.R);
    if (n.D == n.L && Other(n.L, c)) fillet(17, n.L);
    if (n.D == n.R && Other(n.D, c)) fillet(18, n.D);

    if (contours && colorY >= 0) CornerOpenings(x, y, c, n, set, px, py, colorY);

    if (HasPortBit(map_.CountryType(c)) && m >= 1 && m <= 14) Pier(px, py, m, Variant(v, 3));

    if (borders_ >= kBordersBigDottedLines && borders_ <= kBordersSmallDots) {
      const int first = 4 * (borders_ - 1);
      const int markY = kMarkMaskRow * kTile, blackY = kMarkColorRow * kTile;
      // Order: top, right, left, bottom; the sheet's sides are top 0, bottom 1, right 2, left 3.
      const std::int32_t side[4] = {n.U, n.R, n.L, n.D};
      const int column[4] = {0, 2, 3, 1};
      for (int k = 0; k < 4; ++k) {
        if (Other(side[k], c)) Sprite(px, py, kTile, kTile, (first + column[k]) * kTile, markY, 0, blackY);
      }
    }
  }

  // The HQ pattern, limited to the cell's land shape: opaque only where both masks are.
  void Headquarters(int px, int py, int tile) {
    const Tile8 tileMask = SheetTile(src_, tile * kTile, kTileMaskRow * kTile);
    const Tile8 patternMask = SheetTile(src_, kHqColumn * kTile, kMarkMaskRow * kTile);
    const Tile8 patternColor = SheetTile(src_, kHqColumn * kTile, kMarkColorRow * kTile);
    Tile8 mask{}, color{};
    for (int i = 0; i < 64; ++i) {
      mask.px[i] = patternMask.px[i] | tileMask.px[i];
      color.px[i] = patternColor.px[i] & (tileMask.px[i] ^ 0x00FFFFFFu);
    }
    LocalSprite(dest_, px, py, mask, color);
  }

  // Where a border meets the coast at an inner corner, the contour line is opened so the land
  // runs on into the next cell in the country's colour.
  void CornerOpenings(int x, int y, std::int32_t c, const Neighbourhood& n, int set, int px, int py,
                      int colorY) {
    const int C = set + 3;
    auto copy = [&](int dx, int dy, int w, int h) {
      BlockTransfer(dest_, px + dx, py + dy, w, h, src_, dx, colorY + dy, RasterOp::Copy);
    };
    // A matching diagonal lies inside the grid, so the neighbour's variation is read only then.
    if (n.U != c && IsLandValue(n.U)) {
      const bool right = n.R == c && n.UR == c, left = n.L == c && n.UL == c;
      if (right || left) {
        const int len = std::min(C, 5 - Variant(map_.CellVariation(x, y - 1), 4));
        if (right) copy(kTile - len, 0, len, 1);
        if (left) copy(0, 0, len, 1);
      }
    }
    if (n.R != c && IsLandValue(n.R)) {
      const bool up = n.U == c && n.UR == c, down = n.D == c && n.DR == c;
      if (up || down) {
        const int len = std::min(C, 5 - Variant(map_.CellVariation(x + 1, y), 4));
        if (up) copy(kTile - 1, 0, 1, len);
        if (down) copy(kTile - 1, kTile - len, 1, len);
      }
    }
  }

  void Pier(int px, int py, int m, int variant) {
    int dx = 0, dy = 0;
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
    const int col = (kPierBase + m + 14 * variant) * kTile;
    Sprite(px + dx, py + dy, kTile, kTile, col, kMarkMaskRow * kTile, col, kMarkColorRow * kTile);
  }

  void Digits(int c) {
    const std::int32_t x = map_.DigitCoords(c, 1), y = map_.DigitCoords(c, 2);
    if (!map_.InGrid(x, y)) return;  // no digit cell placed
    // Counts never leave 0..999; a larger one from outside shows as 999, not as sheet garbage.
    const std::int32_t n = std::min<std::int32_t>(map_.TroopCount(c), kTroopCap);
    if (n <= 0) return;

    bool black = map_.FlashShown(c) != 0;
    const std::int16_t owner = map_.Owner(c);
    const std::int32_t colorIndex = owner >= 1 && owner <= kNumSlots
                                        ? g_.state.Players[owner].PlayerColor
                                        : g_.state.Settings.UnoccupiedColor;
    if (colorIndex >= 1 && colorIndex <= kNumColors &&
        g_.state.ColorTable[colorIndex].text == kBlack)
      black = true;

    const int h = n / 100, t = (n - 100 * h) / 10, o = n - 100 * h - 10 * t;
    const int L = (x - 1) * kTile, top = (y - 1) * kTile;
    auto digit = [&](int d, int left) {
      const int colorX = black ? kBlackDigitX : kDigitX + kTile * d;
      Sprite(left, top, 4, kTile, kDigitX + kTile * d, kMarkMaskRow * kTile, colorX,
             kMarkColorRow * kTile);
    };
    if (h > 0) {
      digit(h, L - 5);
      digit(t, L);
      digit(o, L + 5);
    } else if (t > 0) {
      digit(t, L - 3);
      digit(o, L + 2);
    } else {
      digit(o, L);
    }
  }

  const GameScene& g_;
  const Map& map_;
  const Surface& src_;
  Surface& dest_;
  const int regions_;
  const int borders_;
};

}  // namespace

std::int32_t ShownColor(const GameScene& g, int country) {
  if (g.map->FlashShown(country) != 0) return kFlashColor;
  return g.map->CountryColor(country);
}

void DisplayMap(const GameScene& g, const Surface& source, Surface& dest) {
  // A game without a screen has no map picture: nothing to paint.
  if (dest.Width() == 0 || dest.Height() == 0) return;
  MapPainter painter(g, source, dest);
  painter.Cells();
  const std::int16_t app = g.state.AppState;
  if (app == kAppPlaying || app == kAppWindowHolds) painter.TroopCounts();
}

void DisplayMap(GameScene& g) { DisplayMap(g, g.gfx.LandMap, g.gfx.MapBuffer); }

}  // namespace tumbra
