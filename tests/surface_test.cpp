/*
 * Checks the pixel buffer and the block copies built on it. Source pixels carry their own
 * coordinates, so a copied value shows where it was read. The clipping test compares transfers
 * with a plain per-pixel model, while the others use small buffers with results worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "fx/surface.h"

namespace tumbra {
namespace {

// A surface whose pixel (x, y) holds 100 * y + x + 1, so every pixel tells where it came from.
Surface Numbered(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.SetPixel(x, y, static_cast<std::uint32_t>(100 * y + x + 1));
  return s;
}

TEST(SurfaceTest, PixelsOutsideAreIgnored) {
  Surface s(3, 2);
  s.SetPixel(-1, 0, 7);
  s.SetPixel(3, 0, 7);
  s.SetPixel(0, 2, 7);
  for (std::uint32_t p : s.Pixels()) EXPECT_EQ(p, 0u);
  EXPECT_EQ(s.Pixel(5, 5), 0u);
  s.Clear(0x123456);
  EXPECT_EQ(s.Pixel(2, 1), 0x123456u);
  EXPECT_EQ(UnpackRgb(PackRgb(Rgb{1, 2, 3})), (Rgb{1, 2, 3}));
}

TEST(SurfaceTest, TransfersClipAgainstBothBuffers) {
  struct Case {
    int xd, yd, w, h, xs, ys;
  };
  // The blocks hang over the edges of dest (4 x 3) or src (5 x 4), or miss one of them wholly.
  // With {3, 2, 9, 9, 1, 1} just dest (3, 2) is in reach, and it takes src (1, 1), which is 102.
  const Case cases[] = {{0, 0, 4, 4, 0, 0}, {-2, -1, 4, 4, 0, 0}, {3, 2, 9, 9, 1, 1},
                        {1, 1, 4, 4, -2, -1}, {4, 4, 2, 2, 0, 0}, {0, 0, 2, 2, 9, 9}};
  const Surface src = Numbered(5, 4);
  for (const Case& c : cases) {
    Surface dest(4, 3);
    BlockTransfer(dest, c.xd, c.yd, c.w, c.h, src, c.xs, c.ys, RasterOp::Copy);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        // Maps a dest pixel back to src: with xd -2 and xs 0, dest x 0 reads src x 2. Where this
        // lands outside src, dest must keep its 0.
        const int sx = x - c.xd + c.xs, sy = y - c.yd + c.ys;
        const bool inBlock = x >= c.xd && y >= c.yd && x < c.xd + c.w && y < c.yd + c.h;
        const std::uint32_t want = inBlock && src.Inside(sx, sy) ? src.Pixel(sx, sy) : 0;
        EXPECT_EQ(dest.Pixel(x, y), want) << x << "," << y << " case " << c.xd << "," << c.yd;
      }
    }
  }
}

TEST(SurfaceTest, RasterOperationsWorkPerBit) {
  Surface src(1, 1), dest(1, 1);
  src.SetPixel(0, 0, 0x00F0F00F);
  const std::pair<RasterOp, std::uint32_t> cases[] = {{RasterOp::Copy, 0x00F0F00F},
                                                      {RasterOp::And, 0x00F0000F},
                                                      {RasterOp::Or, 0x00FFF0FF},
                                                      {RasterOp::Xor, 0x000FF0F0}};
  for (const auto& [op, want] : cases) {
    dest.SetPixel(0, 0, 0x00FF00FF);
    BlockTransfer(dest, 0, 0, 1, 1, src, 0, 0, op);
    EXPECT_EQ(dest.Pixel(0, 0), want) << static_cast<int>(op);
  }
}

TEST(SurfaceTest, OverlappingTransferWithinOneBufferReadsTheOldPixels) {
  // Moving right by 1 in a plain left-to-right loop would overwrite column 2 before reading it, so
  // both directions are tried on each axis.
  for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 1}}) {
    Surface s = Numbered(6, 5);
    const Surface before = s;
    BlockTransfer(s, 1 + dx, 1 + dy, 3, 3, s, 1, 1, RasterOp::Copy);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(s.Pixel(1 + dx + x, 1 + dy + y), before.Pixel(1 + x, 1 + y)) << dx << "," << dy;
  }
}

TEST(SurfaceTest, SpriteShowsItsColourWhereTheMaskIsBlackAndTheBackgroundElsewhere) {
  // Sheet: a 2 x 1 mask (black, white) then a 2 x 1 colour image (red, black).
  Surface sheet(4, 1);
  sheet.SetPixel(0, 0, 0x000000);
  sheet.SetPixel(1, 0, 0xFFFFFF);
  sheet.SetPixel(2, 0, 0xFF0000);
  sheet.SetPixel(3, 0, 0x000000);
  Surface dest(2, 1);
  dest.Clear(0x3366CC);
  // The mask starts at sheet x 0 and the colours at x 2, so dest (1, 0) pairs white mask pixel 1
  // with black pixel 3 and keeps its background.
  DrawSprite(dest, 0, 0, 2, 1, sheet, 0, 0, 2, 0);
  EXPECT_EQ(dest.Pixel(0, 0), 0xFF0000u);
  EXPECT_EQ(dest.Pixel(1, 0), 0x3366CCu);
}

}  // namespace
}  // namespace tumbra
