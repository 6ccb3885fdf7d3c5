/*
 * Checks the sea behind the map: how often each shade is drawn, which blues the shades stand for,
 * and how the texture fills its surface. CreateOcean paints a block of 200 by 150 pixels and
 * repeats it across the Ocean surface, and DrawBkg copies that surface to the map buffer. The
 * shades have to be set before the texture is made, and the surface size comes from the resolution
 * through SizeFor.
 */
#include "fx/ocean.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "app/game.h"
#include "app/layout.h"
#include "platform/headless_platform.h"

namespace tumbra::testing {
namespace {

TEST(GetWaterColorTest, FollowsItsTable) {
  Random rng(11);
  // Indexed by shade, 1 to 6; entry 0 stays unused.
  std::array<int, 7> counts{};
  constexpr int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) {
    const int shade = GetWaterColor(rng);
    // Fatal, because shade is the index into counts two lines on.
    ASSERT_GE(shade, 1);
    ASSERT_LE(shade, 6);
    ++counts[shade];
  }
  // Shade 5 takes half the draws and the other five a tenth each. With 200000 draws the standard
  // deviation at one half is about 0.0011, so the tolerance of 0.005 leaves more than four of
  // them.
  const double expected[7] = {0, 0.1, 0.1, 0.1, 0.1, 0.5, 0.1};
  for (int k = 1; k <= 6; ++k)
    EXPECT_NEAR(counts[k] / double(kDraws), expected[k], 0.005) << "shade " << k;
}

class OceanTest : public ::testing::Test {
 protected:
  std::ostringstream log;
  HeadlessPlatform platform{log};
  Game game{platform, 3};

  void SizeFor(int resolution) {
    // Stored first, since the two calls below receive nothing but the game and have to find the
    // resolution there.
    game.state.Settings.Resolution = static_cast<std::int16_t>(resolution);
    LayOutWindow(game);
    SizePictures(game);
  }
};

TEST_F(OceanTest, ShadesAreTheSixBlues) {
  SetOceanShades(game.gfx);
  const std::array<Rgb, 6> blues = {Rgb{16, 16, 239}, Rgb{32, 32, 255}, Rgb{64, 64, 255},
                                    Rgb{0, 0, 255},   Rgb{0, 0, 224},   Rgb{0, 0, 208}};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(game.gfx.WaterColors[k], blues[k - 1]) << k;
}

TEST_F(OceanTest, TextureIsTiledAndDrawnFromTheDisplayGenerator) {
  SetOceanShades(game.gfx);
  SizeFor(3);
  const Surface& ocean = game.gfx.Ocean;
  ASSERT_EQ(ocean.Width(), 912);
  ASSERT_EQ(ocean.Height(), 640);
  // Copies of both generators from before the call. An equal next draw means the generator was not
  // used, a different one means it was.
  Random before = game.rng;
  Random viewBefore = game.viewRng;
  CreateOcean(game);
  EXPECT_EQ(game.rng.Next(), before.Next()) << "the game's draws are untouched";
  EXPECT_NE(game.viewRng.Next(), viewBefore.Next());

  std::array<int, 7> seen{};
  for (int x = 0; x < ocean.Width(); ++x) {
    for (int y = 0; y < ocean.Height(); ++y) {
      const std::uint32_t p = ocean.Pixel(x, y);
      // Compares with the same place in the first block: pixel (450, 310) has to equal pixel (50,
      // 10).
      ASSERT_EQ(p, ocean.Pixel(x % 200, y % 150)) << x << "," << y;
      for (int k = 1; k <= 6; ++k) seen[k] += p == PackRgb(game.gfx.WaterColors[k]);
    }
  }
  for (int k = 1; k <= 6; ++k) EXPECT_GT(seen[k], 0) << "shade " << k;

  // None of the six blues, so old content cannot pass for the copied sea.
  game.gfx.MapBuffer.Clear(0xABCDEF);
  DrawBkg(game);
  EXPECT_EQ(game.gfx.MapBuffer.Pixels(), ocean.Pixels());
}

TEST_F(OceanTest, ResizingKeepsTheTexture) {
  SetOceanShades(game.gfx);
  SizeFor(1);
  CreateOcean(game);
  // A copy of the first block, taken before the resize because CreateOcean is not called again
  // afterwards.
  Surface block(200, 150);
  BlockTransfer(block, 0, 0, 200, 150, game.gfx.Ocean, 0, 0, RasterOp::Copy);
  SizeFor(3);
  EXPECT_EQ(game.gfx.MapBuffer.Width(), 912);
  EXPECT_EQ(game.gfx.PicBuffer.Height(), 640);
  // A sample of 131 columns by 128 rows, which stands in for all 583680 pixels.
  for (int x = 0; x < 912; x += 7)
    for (int y = 0; y < 640; y += 5)
      ASSERT_EQ(game.gfx.Ocean.Pixel(x, y), block.Pixel(x % 200, y % 150)) << x << "," << y;
}

TEST_F(OceanTest, UnsizedBuffersStillGetAWholeTexture) {
  SetOceanShades(game.gfx);
  CreateOcean(game);
  ASSERT_GE(game.gfx.Ocean.Width(), 200);
  ASSERT_GE(game.gfx.Ocean.Height(), 150);
  // The last pixel of the block. No blue packs to 0, so 0 would mean it was not painted.
  EXPECT_NE(game.gfx.Ocean.Pixel(199, 149), 0u);
}

}  // namespace
}  // namespace tumbra::testing
