/*
 * Exercises the pool of sea waves, game.fx.Waves, which holds both crests that start by chance on
 * water and splashes asked for at a point. Slots count from 1 and are free while Enabled is 0. The
 * tests fill slots by hand or let the animation start them, then read back the slots and, where
 * AnimateFrame has run, the pixels of the picture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects_fixture.h"
#include "fx/debris_frame.h"
#include "fx/waves.h"

namespace tumbra::testing {
namespace {

class WavesTest : public EffectsFixture {
 protected:
  // Crests started by `ticks` ticks that each begin with every slot free.
  int CrestsStarted(int ticks) {
    int started = 0;
    for (int t = 0; t < ticks; ++t) {
      // A crest left from the tick before would be counted again and would keep its slot from
      // starting another.
      ResetWaves(game);
      AnimateWaves(game);
      for (int i = 1; i <= kNumWaves; ++i) {
        const Wave& w = game.fx.Waves[i];
        if (w.Enabled == 0) continue;
        ++started;
        // Pixels go back to the 1-based grid of 8-pixel cells: Xpos 10 is in cell 10 / 8 + 1 = 2.
        std::int32_t cx = w.Xpos / 8 + 1, cy = w.Ypos / 8 + 1;
        EXPECT_GT(game.map->Grid(cx, cy), 998) << "crest on land at " << w.Xpos << "," << w.Ypos;
        EXPECT_EQ(w.Frame, 0);
        EXPECT_LT(w.Shape, 8);
        EXPECT_GE(w.Speed, 1.0f);
        EXPECT_LT(w.Speed, 4.0f);
      }
    }
    return started;
  }
};

// A free slot starts a crest with chance 0.02 per tick, and only where the random cell is water.
TEST_F(WavesTest, CrestsStartAboutOnceInFiftyTicksOnWater) {
  struct Case {
    std::vector<std::string> map;
    double waterShare;
  };
  const Case cases[] = {
      {{"aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa"}, 1.0},
      {{"aaaa1111", "aaaa1111", "aaaa1111", "aaaa1111"}, 0.5},
      {{"a1111111", "11111111", "11111111", "11111111"}, 1.0 / 32},
      {{"11111111", "11111111", "11111111", "11111111"}, 0.0},
  };
  constexpr int kTicks = 600;
  for (const Case& c : cases) {
    UseMap(c.map);
    // On an all-water map this is 600 * 0.02 = 12 crests for each slot. Without water the
    // tolerance is still 3, so there the grid check in CrestsStarted is what catches a stray
    // crest.
    const double expected = kNumWaves * kTicks * 0.02 * c.waterShare;
    const int started = CrestsStarted(kTicks);
    // Four standard deviations of the binomial count, and at least a few crests.
    EXPECT_NEAR(started, expected, 4 * std::sqrt(expected) + 3) << "water " << c.waterShare;
  }
}

TEST_F(WavesTest, PlayingSlotsStartNothing) {
  UseWater(8, 4);
  for (int i = 1; i <= kNumWaves; ++i) {
    game.fx.Waves[i] = Wave{0, 0, 1000.0f, 0, 0, 0, -1};
  }
  for (int t = 0; t < 100; ++t) AnimateWaves(game);
  for (int i = 1; i <= kNumWaves; ++i) {
    EXPECT_EQ(game.fx.Waves[i].Xpos, 0);
    EXPECT_EQ(game.fx.Waves[i].Frame, 0);
  }
}

// A crest of speed 2 waits on frame 0 unseen, shows frames 1 to 5 two ticks each, then goes.
TEST_F(WavesTest, CrestPlaysFramesOneToFiveThenFrees) {
  // On land no free slot can start a crest, so the pixel counts below belong to slot 1 alone.
  UseLand(6, 4);
  game.fx.Waves[1] = Wave{10, 13, 2.0f, 0, 0, 3, -1};
  for (int tick = 1; tick <= 12; ++tick) {
    AnimateFrame(game);
    // Ticks 2 and 3 give frame 1, ticks 10 and 11 frame 5, and tick 12 gives 6, when the slot must
    // be free.
    const int frame = tick / 2;
    const Surface& pic = game.gfx.PicBuffer;
    if (frame >= 1 && frame <= 5) {
      for (int x = 10; x < 15; ++x) {
        EXPECT_EQ(pic.Pixel(x, 13), WaveColour(frame, 3)) << "tick " << tick << " x " << x;
      }
      EXPECT_EQ(pic.Pixel(15, 13), kStillMap);
      EXPECT_EQ(pic.Pixel(10, 14), kStillMap);
      EXPECT_EQ(ChangedPixels(), 5) << "tick " << tick;
      EXPECT_NE(game.fx.Waves[1].Enabled, 0);
    } else {
      EXPECT_EQ(ChangedPixels(), 0) << "tick " << tick;
    }
  }
  EXPECT_EQ(game.fx.Waves[1].Enabled, 0);
}

TEST_F(WavesTest, WavesOffNoCrestNoDrawingNoSplash) {
  UseWater(8, 6);
  game.state.Settings.Waves = 0;
  game.fx.Waves[1] = Wave{10, 13, 1.0f, 0, 2, 3, -1};
  StartSplash(game, 20, 20);
  // With waves on, a free slot over all this water would start about 200 * 0.02 = 4 crests.
  for (int tick = 0; tick < 200; ++tick) AnimateFrame(game);
  EXPECT_EQ(ChangedPixels(), 0);
  EXPECT_EQ(PlayingWaves(), 1);
  EXPECT_EQ(game.fx.Waves[1].Frame, 2) << "a crest freezes while waves are off";
}

TEST_F(WavesTest, SplashTakesTheFirstFreeSlot) {
  UseWater(8, 6);
  // Slot 2 becomes a gap between two taken slots, so a splash put after the last one would fail
  // here.
  game.fx.Waves[1].Enabled = -1;
  game.fx.Waves[3].Enabled = -1;
  StartSplash(game, 21, 34);
  const Wave& w = game.fx.Waves[2];
  EXPECT_NE(w.Enabled, 0);
  EXPECT_EQ(w.Xpos, 21);
  EXPECT_EQ(w.Ypos, 34);
  EXPECT_EQ(w.Frame, 0);
  EXPECT_GE(w.Shape, 8);
  EXPECT_LE(w.Shape, 9);
  EXPECT_GE(w.Speed, 1.0f);
  EXPECT_LT(w.Speed, 6.0f);
  for (Wave& x : game.fx.Waves) x.Enabled = -1;
  StartSplash(game, 5, 5);  // a full pool takes nothing
  EXPECT_EQ(PlayingWaves(), kNumWaves);
  ResetWaves(game);
  EXPECT_EQ(PlayingWaves(), 0);
}

}  // namespace
}  // namespace tumbra::testing
