// The drawn artwork against the sheet layouts the drawing code reads: every sprite a clean
// mask-and-colour pair, tiles that join, marks, digits and piers where the map expects them.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "assets/art/art.h"
#include "fx/surface.h"

namespace tumbra {
namespace {

constexpr std::uint32_t kBlackPx = 0x000000, kWhitePx = 0xFFFFFF;

const Surface& Land() {
  static const Surface sheet = MakeLandMapSheet();
  return sheet;
}

// One 8 x 8 tile (or a w x h block) of a sheet as rows of pixels.
using Block = std::vector<std::vector<std::uint32_t>>;
Block Cut(const Surface& s, int x, int y, int w, int h) {
  Block b(h, std::vector<std::uint32_t>(w));
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) b[j][i] = s.Pixel(x + i, y + j);
  return b;
}
Block Tile(int col, int row) { return Cut(Land(), col * 8, row * 8, 8, 8); }
bool Opaque(const Block& mask, int x, int y) { return mask[y][x] == kBlackPx; }
int CountOpaque(const Block& mask) {
  int n = 0;
  for (const auto& row : mask)
    for (std::uint32_t p : row) n += p == kBlackPx;
  return n;
}

void ExpectPureMask(const Block& mask, const std::string& what) {
  for (const auto& row : mask)
    for (std::uint32_t p : row)
      ASSERT_TRUE(p == kBlackPx || p == kWhitePx) << what << " has a grey mask pixel " << p;
}
// AND-then-XOR only draws a clean sprite when the colour image is black wherever the mask lets
// the background through.
void ExpectCleanSprite(const Block& color, const Block& mask, const std::string& what) {
  ExpectPureMask(mask, what);
  for (std::size_t y = 0; y < mask.size(); ++y)
    for (std::size_t x = 0; x < mask[y].size(); ++x)
      if (mask[y][x] == kWhitePx) {
        ASSERT_EQ(color[y][x], kBlackPx) << what << " shows colour at (" << x << "," << y << ")";
      }
}

// Tile t of variant set k: mask from row 12.
Block CountryMask(int k, int t) { return Tile(19 * k + t, 12); }

TEST(ArtLandMapTest, EverySpriteIsACleanMaskAndColourPair) {
  ASSERT_EQ(Land().Width(), 608);
  ASSERT_EQ(Land().Height(), 128);
  for (int col = 0; col < 76; ++col)
    for (int row = 0; row < 12; ++row)
      ExpectCleanSprite(Tile(col, row), Tile(col, 12), "country tile " + std::to_string(col));
  for (int col = 5; col <= 9; ++col)
    ExpectCleanSprite(Tile(col, 13), Tile(col, 14), "player icon " + std::to_string(col));
  for (int col = 18; col <= 71; ++col)
    ExpectCleanSprite(Tile(col, 14), Tile(col, 15), "row 14/15 sprite " + std::to_string(col));
  for (int col = 0; col < 18; ++col) ExpectPureMask(Tile(col, 15), "mark " + std::to_string(col));
  ExpectPureMask(Tile(1, 13), "top contour");
  ExpectPureMask(Tile(2, 13), "right contour");
}

TEST(ArtLandMapTest, CountryRowsUseTheirFillColourAndDarkerShadesOfIt) {
  const ColorTableType colors = DefaultColorTable();
  for (int c = 1; c <= 12; ++c) {
    const std::uint32_t fill = PackRgb(colors[c].fill);
    for (int k = 0; k < 4; ++k)
      for (const auto& row : Tile(19 * k, c - 1))
        for (std::uint32_t p : row) ASSERT_EQ(p, fill) << "full tile of colour " << c;
    for (int col = 0; col < 76; ++col) {
      const Block color = Tile(col, c - 1), mask = Tile(col, 12);
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          if (!Opaque(mask, x, y)) continue;
          const Rgb p = UnpackRgb(color[y][x]), f = colors[c].fill;
          ASSERT_TRUE(p.r <= f.r && p.g <= f.g && p.b <= f.b && color[y][x] != kBlackPx)
              << "colour " << c << " tile " << col << " pixel " << x << "," << y;
        }
      }
    }
  }
}

TEST(ArtLandMapTest, WaterSidesRoundOffAndLandSidesReachTheEdge) {
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(CountOpaque(CountryMask(k, 0)), 64) << "set " << k;
    for (int m = 1; m < 15; ++m) {
      const Block mask = CountryMask(k, m);
      // Side bits: 1 right, 2 left, 4 below, 8 above; the pixel line along each side.
      struct Side {
        int bit;
        int x0, y0, dx, dy;
      };
      const Side sides[] = {{1, 7, 0, 0, 1}, {2, 0, 0, 0, 1}, {4, 0, 7, 1, 0}, {8, 0, 0, 1, 0}};
      for (const Side& s : sides) {
        for (int i = 0; i < 8; ++i) {
          const bool opaque = Opaque(mask, s.x0 + i * s.dx, s.y0 + i * s.dy);
          if (m & s.bit) {
            EXPECT_FALSE(opaque) << "set " << k << " mask " << m << " water side " << s.bit;
          } else if (i >= 2 && i <= 5) {
            EXPECT_TRUE(opaque) << "set " << k << " mask " << m << " land side " << s.bit;
          }
        }
      }
      EXPECT_GT(CountOpaque(mask), 12) << "set " << k << " mask " << m << " is too thin";
    }
  }
}

// Two cells side by side, both land along the edge they share and alike above and below that
// edge, must show the same land along it whatever their sets: no notch where they meet.
TEST(ArtLandMapTest, NeighbouringTilesOfAnySetsJoinWithoutGaps) {
  for (int ka = 0; ka < 4; ++ka) {
    for (int kb = 0; kb < 4; ++kb) {
      for (int a = 0; a < 15; ++a) {
        for (int b = 0; b < 15; ++b) {
          const Block ma = CountryMask(ka, a), mb = CountryMask(kb, b);
          // a left of b.
          if (!(a & 1) && !(b & 2) && (a & 12) == (b & 12)) {
            for (int y = 0; y < 8; ++y) {
              ASSERT_EQ(Opaque(ma, 7, y), Opaque(mb, 0, y))
                  << "sets " << ka << "," << kb << " masks " << a << " | " << b << " row " << y;
            }
          }
          // a above b.
          if (!(a & 4) && !(b & 8) && (a & 3) == (b & 3)) {
            for (int x = 0; x < 8; ++x) {
              ASSERT_EQ(Opaque(ma, x, 7), Opaque(mb, x, 0))
                  << "sets " << ka << "," << kb << " masks " << a << " over " << b << " col " << x;
            }
          }
        }
      }
    }
  }
}

int SwapBits(int m, int a, int b) {
  const int rest = m & ~(a | b);
  return rest | ((m & a) ? b : 0) | ((m & b) ? a : 0);
}

TEST(ArtLandMapTest, TheEvenSetIsSymmetric) {
  for (int m = 0; m < 15; ++m) {
    const Block mask = CountryMask(0, m);
    const Block mirrorX = CountryMask(0, SwapBits(m, 1, 2));
    const Block mirrorY = CountryMask(0, SwapBits(m, 4, 8));
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        ASSERT_EQ(mask[y][x], mirrorX[y][7 - x]) << "mask " << m << " left-right";
        ASSERT_EQ(mask[y][x], mirrorY[7 - y][x]) << "mask " << m << " up-down";
      }
    }
  }
}

TEST(ArtLandMapTest, FilletsSitInTheirCornersAndGrowByAPixelForContours) {
  struct Corner {
    int tile, cornerX, cornerY;
  };
  const Corner corners[] = {{15, 0, 0}, {16, 7, 0}, {17, 0, 7}, {18, 7, 7}};
  for (int k = 0; k < 4; ++k) {
    for (const Corner& c : corners) {
      const Block fill = CountryMask(k, c.tile), outlined = Tile(19 * k + c.tile, 13);
      ExpectPureMask(outlined, "contour fillet");
      EXPECT_TRUE(Opaque(fill, c.cornerX, c.cornerY)) << "fillet " << c.tile;
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          if (Opaque(fill, x, y)) {
            EXPECT_LE(std::abs(x - c.cornerX), 4) << "set " << k << " fillet " << c.tile;
            EXPECT_LE(std::abs(y - c.cornerY), 4) << "set " << k << " fillet " << c.tile;
            EXPECT_TRUE(Opaque(outlined, x, y)) << "outline must cover the fillet";
          }
        }
      }
      EXPECT_GT(CountOpaque(outlined), CountOpaque(fill));
      EXPECT_GE(CountOpaque(fill), 3) << "set " << k << " fillet " << c.tile;
    }
  }
}

TEST(ArtLandMapTest, FixedBlocksAndContourLines) {
  for (auto [col, row, color] : {std::tuple{0, 13, kBlackPx}, {0, 14, kBlackPx},
                                 {4, 14, kBlackPx}, {17, 15, kWhitePx}})
    for (const auto& r : Tile(col, row))
      for (std::uint32_t p : r) ASSERT_EQ(p, color) << "block " << col << "," << row;
  const Block top = Tile(1, 13), right = Tile(2, 13);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(Opaque(top, x, y), y == 0);
      EXPECT_EQ(Opaque(right, x, y), x == 7);
    }
}

TEST(ArtLandMapTest, BorderMarksFollowTheStyleTable) {
  // Mark length per style (1..4) and side (top, bottom, right, left).
  const int lengths[4][4] = {{4, 4, 4, 4}, {2, 2, 2, 2}, {1, 1, 1, 1}, {1, 0, 1, 0}};
  for (int style = 1; style <= 4; ++style) {
    for (int side = 0; side < 4; ++side) {
      const Block mask = Tile(4 * (style - 1) + side, 15);
      std::vector<int> along;  // positions of the mark along its side
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          if (!Opaque(mask, x, y)) continue;
          const int line[4] = {y == 0, y == 7, x == 7, x == 0};
          ASSERT_TRUE(line[side]) << "style " << style << " side " << side << " off its side";
          along.push_back(side < 2 ? x : y);
        }
      }
      const int n = lengths[style - 1][side];
      ASSERT_EQ(static_cast<int>(along.size()), n) << "style " << style << " side " << side;
      if (n >= 2) {
        EXPECT_EQ(along.back() - along.front(), n - 1) << "one unbroken mark";
        EXPECT_EQ(along.front() + along.back(), 7) << "centred";
      }
    }
  }
}

TEST(ArtLandMapTest, DigitsAreDistinctWhiteGlyphsInTheLeftFourColumns) {
  std::set<Block> seen;
  for (int d = 0; d < 10; ++d) {
    const Block color = Tile(20 + d, 14), mask = Tile(20 + d, 15);
    EXPECT_GE(CountOpaque(mask), 7) << "digit " << d;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        if (x >= 4) {
          EXPECT_FALSE(Opaque(mask, x, y)) << "digit " << d << " spills right";
        }
        EXPECT_EQ(color[y][x], Opaque(mask, x, y) ? kWhitePx : kBlackPx) << "digit " << d;
      }
    EXPECT_TRUE(seen.insert(mask).second) << "digit " << d << " looks like another";
  }
}

TEST(ArtLandMapTest, HqPatternIsSingleLightGreyPixels) {
  const Block color = Tile(19, 14), mask = Tile(19, 15);
  EXPECT_GE(CountOpaque(mask), 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      if (!Opaque(mask, x, y)) continue;
      EXPECT_EQ(color[y][x], PackRgb(Rgb{204, 204, 204}));
      if (x < 7) {
        EXPECT_FALSE(Opaque(mask, x + 1, y)) << "dots stand apart";
      }
      if (y < 7) {
        EXPECT_FALSE(Opaque(mask, x, y + 1)) << "dots stand apart";
      }
    }
}

// The map drawing lays a cell's contour lines on its top row and right column (the masks of
// row 13) before the HQ pattern, so a dot there would break the line.
TEST(ArtLandMapTest, HqPatternKeepsOffTheContourLines) {
  const Block hq = Tile(19, 15), top = Tile(1, 13), right = Tile(2, 13);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (Opaque(hq, x, y)) {
        EXPECT_FALSE(Opaque(top, x, y) || Opaque(right, x, y)) << "dot at " << x << "," << y;
      }
}

TEST(ArtLandMapTest, PiersAreBrownAndReachIntoTheWater) {
  const std::uint32_t brown = PackRgb(Rgb{153, 102, 0});
  // A pier of a straight coast is drawn 3 pixels toward the sea; the tile pixel line that then
  // falls on the first pixel line of the neighbouring sea cell.
  struct Reach {
    int m, x0, y0, dx, dy;
  };
  const Reach reaches[] = {{1, 5, 0, 0, 1}, {2, 2, 0, 0, 1}, {4, 0, 5, 1, 0}, {8, 0, 2, 1, 0}};
  for (int v = 0; v < 3; ++v) {
    for (int m = 1; m <= 14; ++m) {
      const int col = 29 + m + 14 * v;
      const Block color = Tile(col, 14), mask = Tile(col, 15);
      ASSERT_GT(CountOpaque(mask), 0) << "pier " << m << " variant " << v;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          if (Opaque(mask, x, y)) {
            ASSERT_EQ(color[y][x], brown);
          }
    }
    for (const Reach& r : reaches) {
      const Block mask = Tile(29 + r.m + 14 * v, 15);
      int onLine = 0;
      for (int i = 0; i < 8; ++i) onLine += Opaque(mask, r.x0 + i * r.dx, r.y0 + i * r.dy);
      EXPECT_GT(onLine, 0) << "pier " << r.m << " variant " << v << " stops short of the sea";
    }
  }
}

TEST(ArtLandMapTest, PlayerIconsAreDistinct) {
  std::set<Block> seen;
  for (int col = 5; col <= 9; ++col) {
    EXPECT_GE(CountOpaque(Tile(col, 14)), 16) << "icon " << col;
    EXPECT_TRUE(seen.insert(Tile(col, 13)).second) << "icon " << col;
  }
}

// Draws a w x h sprite of `sheet` onto a light grey background and returns the result.
Block DrawOnGrey(const Surface& sheet, int w, int h, int maskX, int maskY, int colorX,
                 int colorY) {
  Surface bg(w, h);
  bg.Clear(0xC0C0C0);
  DrawSprite(bg, 0, 0, w, h, sheet, maskX, maskY, colorX, colorY);
  return Cut(bg, 0, 0, w, h);
}

TEST(ArtBallSheetTest, ShapesHaveMasksAndCleanColourRows) {
  const Surface balls = MakeBallSheet();
  ASSERT_EQ(balls.Width(), 70);
  ASSERT_EQ(balls.Height(), 105);
  const ColorTableType colors = DefaultColorTable();
  for (int s = 1; s <= 10; ++s) {
    const int x = 7 * (s - 1), size = s <= 4 ? 5 : 7;
    const Block mask = Cut(balls, x, 91, size, size);
    EXPECT_GT(CountOpaque(mask), 2) << "shape " << s;
    for (int k = 0; k <= 12; ++k)
      ExpectCleanSprite(Cut(balls, x, 7 * k, size, size), mask, "shape " + std::to_string(s));
  }
  // A chunk in colour k carries that colour; the splash row is blue.
  for (int k = 1; k <= 12; ++k) {
    std::set<std::uint32_t> used;
    for (const auto& row : Cut(balls, 21, 7 * k, 5, 5)) used.insert(row.begin(), row.end());
    EXPECT_TRUE(used.count(PackRgb(colors[k].fill))) << "colour row " << k;
  }
  const Rgb splash = UnpackRgb(balls.Pixel(23, 2));
  EXPECT_GT(splash.b, splash.r);
}

// The shadow pictures overlap in rows; whatever that layout, each shadow must draw as a dark
// patch and nothing else. A patch is dithered, so that a big explosion does not blot out the
// map: no solid 2 x 2 block, and at least a third of it left to the map beneath.
TEST(ArtBallSheetTest, BothShadowsDrawDark) {
  const Surface balls = MakeBallSheet();
  struct Shadow {
    int w, colorY, maskY;
  };
  for (const Shadow& s : {Shadow{5, 97, 100}, Shadow{7, 98, 101}}) {
    const Block drawn = DrawOnGrey(balls, s.w, 3, 0, s.maskY, 0, s.colorY);
    int dark = 0;
    for (const auto& row : drawn)
      for (std::uint32_t p : row) {
        const Rgb c = UnpackRgb(p);
        ASSERT_TRUE(p == 0xC0C0C0 || (c.r < 64 && c.g < 64 && c.b < 64)) << "shadow " << s.w;
        dark += p != 0xC0C0C0;
      }
    EXPECT_GE(dark, s.w) << "shadow " << s.w << " is too faint to see";
    EXPECT_GE(3 * s.w - dark, s.w) << "shadow " << s.w << " hides the map";
    for (int y = 0; y + 1 < 3; ++y)
      for (int x = 0; x + 1 < s.w; ++x) {
        const bool solid = drawn[y][x] != 0xC0C0C0 && drawn[y][x + 1] != 0xC0C0C0 &&
                           drawn[y + 1][x] != 0xC0C0C0 && drawn[y + 1][x + 1] != 0xC0C0C0;
        EXPECT_FALSE(solid) << "shadow " << s.w << " is solid at " << x << "," << y;
      }
  }
}

TEST(ArtWaveSheetTest, CrestsRiseAndFadeAndSplashesShow) {
  const Surface waves = MakeWaveSheet();
  ASSERT_EQ(waves.Width(), 25);
  ASSERT_EQ(waves.Height(), 20);
  for (int s = 0; s < 10; ++s) {
    int sizes[5];
    for (int f = 0; f < 5; ++f) {
      const Block color = Cut(waves, 5 * f, 2 * s, 5, 1), mask = Cut(waves, 5 * f, 2 * s + 1, 5, 1);
      ExpectCleanSprite(color, mask, "wave " + std::to_string(s));
      sizes[f] = CountOpaque(mask);
      for (int x = 0; x < 5; ++x) {
        const Rgb c = UnpackRgb(color[0][x]);
        if (Opaque(mask, x, 0)) {
          EXPECT_TRUE(c.b == 255 && c.r == c.g) << "foam is blue-white";
        }
      }
    }
    EXPECT_GT(sizes[0], 0) << "wave " << s;
    if (s < 8) {
      EXPECT_GT(sizes[2], sizes[0]) << "crest " << s << " rises";
      EXPECT_GT(sizes[2], sizes[4]) << "crest " << s << " fades";
    }
  }
}

TEST(ArtIconTest, ThreeSectorsOnTheSea) {
  for (int size : {16, 32, 64}) {
    const Surface icon = MakeProgramIcon(size);
    ASSERT_EQ(icon.Width(), size);
    ASSERT_EQ(icon.Height(), size);
    const Rgb corner = UnpackRgb(icon.Pixel(0, 0));
    EXPECT_GT(corner.b, 2 * corner.r) << "sea in the corner at " << size;
    // Points inside each sector: upper right, bottom, upper left.
    const int q = size / 4;
    std::set<std::uint32_t> sectors{icon.Pixel(size / 2 + q / 2, size / 2 - q / 2),
                                    icon.Pixel(size / 2, size / 2 + q),
                                    icon.Pixel(size / 2 - q / 2, size / 2 - q / 2)};
    EXPECT_EQ(sectors.size(), 3u) << size;
  }
}

// The four move pictures fill a quarter, a half, three quarters and the whole disc, clockwise
// from the top: the points in the middle of each quarter tell which are filled.
TEST(ArtFractionTest, QuartersFillClockwiseFromTheTop) {
  constexpr int kSize = 15;
  const Surface empty = MakeFractionPicture(1, kSize);
  const std::uint32_t filled = empty.Pixel(10, 4);  // upper right: the first quarter
  const std::uint32_t open = empty.Pixel(4, 4);     // upper left: the last quarter
  ASSERT_NE(filled, open);
  // Upper right, lower right, lower left, upper left.
  const int px[4] = {10, 10, 4, 4}, py[4] = {4, 10, 10, 4};
  for (int q = 1; q <= 4; ++q) {
    const Surface pic = MakeFractionPicture(q, kSize);
    ASSERT_EQ(pic.Width(), kSize);
    EXPECT_EQ(pic.Pixel(0, 0), PackRgb(kWindowBackground)) << "corner of " << q;
    for (int k = 0; k < 4; ++k) {
      const Rgb c = UnpackRgb(pic.Pixel(px[k], py[k]));
      const bool dark = c.r < 128;
      EXPECT_EQ(dark, k < q) << q << " quarters, point " << k;
    }
  }
}

}  // namespace
}  // namespace tumbra
