/*
 * Throws particles into a fixed pool of slots, steps them frame by frame and checks both their
 * fields and the pixels drawn. A spawn fills free slots, each frame moves and draws the live ones,
 * and a slot is free again once Enabled is 0; the debris has settled when none is left to wait
 * for. The Explosions and Waves settings change what is spawned, moved and drawn, so tests set
 * them before the step they affect. Waves are often turned off so that the debris alone changes
 * pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects_fixture.h"
#include "fx/debris.h"
#include "fx/debris_frame.h"

namespace tumbra::testing {
namespace {

class DebrisTest : public EffectsFixture {
 protected:
  // Runs frames until slot 1 dies, at most `limit`; returns the frames run.
  int FramesUntilSlotOneDies(int limit) {
    for (int n = 1; n <= limit; ++n) {
      AnimateFrame(game);
      if (BallAt(1).Enabled == 0) return n;
    }
    return -1;
  }
};

TEST_F(DebrisTest, SpawnBeyondThePoolDropsTheExtras) {
  UseLand(10, 10);
  SpawnDebris(game, 450, 40, 40, 30, 20, 50, 4, 3);
  EXPECT_EQ(AliveBalls(), 450);
  SpawnDebris(game, 80, 40, 40, 30, 20, 50, 4, 3);
  // 450 + 80 = 530 were asked for, but the count stops at the pool size. The last slot has the new
  // colour, so the pool is filled to its very end.
  EXPECT_EQ(AliveBalls(), kNumBalls);
  EXPECT_EQ(BallAt(kNumBalls).Color, 3);
  EXPECT_FALSE(DebrisSettled(game));
  ResetBalls(game);
  EXPECT_EQ(AliveBalls(), 0);
  EXPECT_TRUE(DebrisSettled(game));
}

TEST_F(DebrisTest, SpawnTakesTheFirstFreeSlots) {
  UseLand(10, 10);
  SpawnDebris(game, 3, 40, 40, 30, 20, 50, 4, 1);
  // Opens a gap between two live slots. The next two particles must take 2 and then 4, leaving 3
  // with its old colour.
  BallAt(2).Enabled = 0;
  SpawnDebris(game, 2, 8, 16, 30, 20, 50, 4, 7);
  EXPECT_EQ(BallAt(2).Color, 7);
  EXPECT_EQ(BallAt(4).Color, 7);
  EXPECT_EQ(BallAt(3).Color, 1);
  EXPECT_EQ(BallAt(2).Xpos, 8.0f);
  EXPECT_EQ(BallAt(2).Ystart, 16.0f);
  // The shadow starts two rows below the ground line: 16 + 2 = 18.
  EXPECT_EQ(BallAt(2).Yshadow, 18.0f);
}

TEST_F(DebrisTest, ShapeKindsGiveTheirSprites) {
  UseLand(10, 10);
  struct Case {
    std::int16_t kind, lowest, highest;
  };
  // Kinds 1 to 4 pick a sprite from 1 up to the kind, 5 and 6 are single sprites, and 7 to 10 pick
  // from the kind up to 10. So 4 gives 1 to 4, and 9 gives 9 or 10.
  const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {4, 1, 4}, {5, 5, 5},
                        {6, 6, 6}, {7, 7, 10}, {9, 9, 10}};
  for (const Case& c : cases) {
    ResetBalls(game);
    // The sprite is random within its range; 400 draws make it practically certain that both ends
    // turn up.
    SpawnDebris(game, 400, 40, 40, 30, 20, 50, c.kind, 2);
    std::int16_t lo = 99, hi = -1;
    for (int i = 1; i <= 400; ++i) {
      lo = std::min(lo, BallAt(i).Shape);
      hi = std::max(hi, BallAt(i).Shape);
    }
    EXPECT_EQ(lo, c.lowest) << "kind " << c.kind;
    EXPECT_EQ(hi, c.highest) << "kind " << c.kind;
  }
}

TEST_F(DebrisTest, MarkerHasAFixedThrowAndNoDrift) {
  UseLand(10, 10);
  // The -1 stands where ordinary bursts pass a positive value, and the marker gets a set upward
  // speed instead of a random one.
  SpawnDebris(game, 1, 40, 48, -1, 0, 0, 5, 4);
  EXPECT_EQ(BallAt(1).Yvel, -11.37f);
  EXPECT_EQ(BallAt(1).Xvel, 0.0f);
  EXPECT_EQ(BallAt(1).Ytiltvel, 0.0f);
  EXPECT_EQ(BallAt(1).Shape, 5);
}

TEST_F(DebrisTest, ExplosionsOffSpawnsOnlyMarkers) {
  UseLand(10, 10);
  game.state.Settings.Explosions = 0;
  SpawnDebris(game, 50, 40, 40, 30, 20, 50, 4, 3);
  SpawnDebris(game, 20, 40, 40, 85, 19, 0, 9, 3);
  EXPECT_EQ(AliveBalls(), 0);
  SpawnDebris(game, 1, 40, 40, -1, 0, 0, 6, 3);
  SpawnDebris(game, 1, 40, 40, -1, 0, 0, 5, 3);
  EXPECT_EQ(AliveBalls(), 2);
  // Only the first two slots move while explosions are off; nothing waits on a third.
  SpawnDebris(game, 1, 40, 40, -1, 0, 0, 5, 3);
  EXPECT_EQ(AliveBalls(), 2);
}

// The computer's marker (a flame thrown straight up) is drawn only on its way down, with
// explosions on or off.
TEST_F(DebrisTest, MarkerIsShownOnlyOnItsWayDown) {
  for (std::int16_t explosions : {1, 0}) {
    UseLand(10, 10);
    ResetBalls(game);
    game.state.Settings.Explosions = explosions;
    // Without waves the still map stays untouched, so ChangedPixels counts nothing but the marker.
    game.state.Settings.Waves = 0;
    SpawnDebris(game, 1, 40, 64, -1, 0, 0, 5, 6);
    int shownFrames = 0;
    for (int frame = 1; frame <= 40 && BallAt(1).Enabled != 0; ++frame) {
      AnimateFrame(game);
      const Ball& b = BallAt(1);
      // The frame in which it dies has no marker to look for, so it is left out of both checks.
      if (b.Enabled == 0) break;
      // Rows are counted downwards, so a positive speed means falling.
      const bool falling = b.Yvel > 0;
      if (falling) {
        ++shownFrames;
        const int top = static_cast<int>(std::floor(b.Ypos));
        // The 7 x 7 sprite starts two pixels left of the position.
        EXPECT_EQ(game.gfx.PicBuffer.Pixel(38, top), BallColour(5, 6)) << "frame " << frame;
        EXPECT_EQ(game.gfx.PicBuffer.Pixel(44, top + 6), BallColour(5, 6)) << "frame " << frame;
        EXPECT_EQ(game.gfx.PicBuffer.Pixel(37, top), kStillMap) << "frame " << frame;
      } else {
        EXPECT_EQ(ChangedPixels(), 0) << "rising marker drawn in frame " << frame;
      }
    }
    EXPECT_EQ(BallAt(1).Enabled, 0) << "the marker comes to rest";
    // Guards against a marker that was never drawn, which would skip every pixel check above.
    EXPECT_GT(shownFrames, 5) << "explosions " << explosions;
    EXPECT_TRUE(DebrisSettled(game));
  }
}

TEST_F(DebrisTest, ConeMarkerIsShownOnlyOnItsWayUp) {
  UseLand(10, 10);
  game.state.Settings.Waves = 0;
  SpawnDebris(game, 1, 40, 64, -1, 0, 0, 6, 2);
  for (int frame = 1; frame <= 40 && BallAt(1).Enabled != 0; ++frame) {
    AnimateFrame(game);
    if (BallAt(1).Enabled == 0) break;
    // Compares two conditions, so it fails both for a cone drawn while falling and for one missing
    // while rising.
    EXPECT_EQ(ChangedPixels() > 0, BallAt(1).Yvel < 0) << "frame " << frame;
  }
}

TEST_F(DebrisTest, ShadowLiesOnTheGroundUnderTheParticle) {
  UseLand(10, 10);
  game.state.Settings.Waves = 0;
  // Thrown high enough to be clear of its shadow after one frame.
  SpawnDebris(game, 1, 40, 48, 100, 0, 50, 1, 9);
  AnimateFrame(game);
  const Ball& b = BallAt(1);
  ASSERT_NE(b.Enabled, 0);
  // The sprite is five rows high, so from row 44 it ends at 48, one above the first possible
  // shadow row, 49. Without this gap the pixel count below would not add up.
  ASSERT_LE(b.Ypos, 44.0f);
  // No drift: the shadow stays two or three rows below the ground line.
  EXPECT_GE(b.Yshadow, 49.0f);
  EXPECT_LE(b.Yshadow, 50.0f);
  const int sy = static_cast<int>(b.Yshadow);
  EXPECT_EQ(game.gfx.PicBuffer.Pixel(40, sy), kShadowColour);
  EXPECT_EQ(game.gfx.PicBuffer.Pixel(44, sy + 2), kShadowColour);
  const int py = static_cast<int>(std::floor(b.Ypos));
  EXPECT_EQ(game.gfx.PicBuffer.Pixel(40, py), BallColour(1, 9));
  EXPECT_EQ(game.gfx.PicBuffer.Pixel(44, py + 4), BallColour(1, 9));
  // Shadow 5 x 3 plus sprite 5 x 5 makes 40 pixels, which is exact only because the two don't
  // overlap.
  EXPECT_EQ(ChangedPixels(), 5 * 3 + 5 * 5);
  EXPECT_EQ(platform.mapPaints, 1);
}

TEST_F(DebrisTest, LargeShadowSitsFiveRowsLower) {
  UseLand(10, 10);
  game.state.Settings.Waves = 0;
  SpawnDebris(game, 1, 40, 48, 100, 0, 50, 7, 2);
  AnimateFrame(game);
  const Ball& b = BallAt(1);
  ASSERT_NE(b.Enabled, 0);
  // Fixes the base for the rows below: 50 + 5 = 55.
  ASSERT_EQ(b.Yshadow, 50.0f);
  const Surface& pic = game.gfx.PicBuffer;
  for (int x = 38; x <= 44; ++x) {
    EXPECT_EQ(pic.Pixel(x, 55), kShadowColour) << x;
    EXPECT_EQ(pic.Pixel(x, 56), kShadowColour) << x;
    EXPECT_EQ(pic.Pixel(x, 57), 0u) << x;
  }
  EXPECT_EQ(pic.Pixel(37, 55), kStillMap);
  EXPECT_EQ(pic.Pixel(40, 54), kStillMap);
  // The sprite is read back from the particle because kind 7 chooses among several.
  EXPECT_EQ(pic.Pixel(38, static_cast<int>(b.Ypos)), BallColour(b.Shape, 2));
}

TEST_F(DebrisTest, LandingOnLandBouncesUntilSlowerThanHalf) {
  UseLand(12, 12);
  SpawnDebris(game, 1, 44, 60, 40, 0, 60, 2, 1);
  BallAt(1).Yvel = -10;  // a hard throw, so it comes down fast
  int bounces = 0;
  float before = BallAt(1).Yvel;
  for (int frame = 1; frame <= 200; ++frame) {
    AnimateFrame(game);
    const Ball& b = BallAt(1);
    // The speed it hit the ground with, and what the bounce keeps of it.
    const float kept = (before + 1.0f) * 0.6f;
    // Each frame adds 1 to the speed before the landing, and 60 percent elasticity keeps 0.6 of
    // it. Landing at 10 leaves 6, so it bounces; landing at 0.8 leaves 0.48, which is under 0.5,
    // so it rests.
    if (b.Enabled == 0) {
      EXPECT_LT(kept, 0.5f) << "came to rest too early";
      break;
    }
    // A bounce shows as a speed that should have been downwards this frame but is now upwards.
    if (b.Yvel < 0 && before + 1.0f > 0) {
      ++bounces;
      EXPECT_EQ(b.Ypos, b.Ystart);
      EXPECT_FLOAT_EQ(b.Yvel, -kept);
      EXPECT_GE(kept, 0.5f);
    }
    // Has to come last, since the checks above need the speed from before this frame.
    before = b.Yvel;
  }
  EXPECT_EQ(BallAt(1).Enabled, 0);
  EXPECT_GE(bounces, 3);
  EXPECT_EQ(PlayingWaves(), 0);
}

TEST_F(DebrisTest, LandingOnWaterEndsAtOnceWithASplash) {
  struct Case {
    std::int16_t waves;
    std::int32_t elasticPct;
  };
  // Elastic enough to bounce many times on land; and a click splash that has no bounce at all.
  for (const Case c : {Case{1, 90}, Case{0, 90}, Case{1, 0}}) {
    const std::int16_t waves = c.waves;
    // Cells are 8 pixels wide, so the particle at (36, 36) is in the fifth column and row, well
    // inside the water block.
    UseMap({"1111111111", "1111111111", "11aaaaaa11", "11aaaaaa11", "11aaaaaa11", "11aaaaaa11",
            "11aaaaaa11", "1111111111"});
    ResetBalls(game);
    game.state.Settings.Waves = waves;
    // Leftover waves from the previous case could be mistaken for this particle's splash.
    for (Wave& w : game.fx.Waves) w.Enabled = 0;
    SpawnDebris(game, 1, 36, 36, 30, 0, c.elasticPct, 3, 2);
    int frames = 0;
    float before = 0;
    while (BallAt(1).Enabled != 0 && frames < 100) {
      // Taken before the frame, so that after the loop it holds the last speed before the particle
      // ended.
      before = BallAt(1).Yvel;
      AnimateFrame(game);
      ++frames;
    }
    ASSERT_EQ(BallAt(1).Enabled, 0);
    EXPECT_GT(before + 1.0f, 0.0f) << "ended when it came down, not in the air";
    if (c.elasticPct > 0) {
      // At 90 percent elasticity this landing speed would have passed the 0.5 limit, so it was the
      // water that stopped it.
      EXPECT_GE((before + 1.0f) * 0.9f, 0.5f) << "fast enough that land would have bounced it";
    }
    bool splash = false;
    for (int i = 1; i <= kNumWaves; ++i) {
      const Wave& w = game.fx.Waves[i];
      if (w.Enabled != 0 && w.Shape >= 8) {
        splash = true;
        EXPECT_EQ(w.Xpos, 36);
        EXPECT_GE(w.Ypos, 37);
        EXPECT_LE(w.Ypos, 38);
        EXPECT_EQ(w.Frame, 0);
      }
    }
    // Turning waves off removes the splash only; the particle still ends on the water.
    EXPECT_EQ(splash, waves != 0);
  }
}

TEST_F(DebrisTest, ParticlesLeavingTheMapDie) {
  // A particle parked on the ground (it hops 0 -> 1 -> -1 and its bounces keep all their speed)
  // and drifting by a fixed step dies once it crosses an edge.
  struct Case {
    const char* edge;
    float x, y, xvel, tiltvel;
    // The frames it must survive, and the frame by which it must be gone. A deadAfter of 0 means
    // no death is expected.
    int aliveAfter, deadAfter;
  };
  UseLand(12, 8);  // 96 x 64 pixels
  const Case cases[] = {
      {"left", 2, 30, -3, 0, 1, 2},
      {"right", 90, 30, 2, 0, 1, 2},
      {"top", 50, 6, 0, -4, 3, 4},
      {"bottom", 50, 54, 0, 3, 2, 3},
      {"none", 50, 30, 0, 0, 40, 0},
  };
  for (const Case& c : cases) {
    ResetBalls(game);
    SpawnDebris(game, 1, static_cast<std::int32_t>(c.x), static_cast<std::int32_t>(c.y), 10, 0,
                100, 1, 1);
    Ball& b = BallAt(1);
    // Replaces the random throw with fixed speeds, so the frame of the crossing can be foretold.
    b.Yvel = -1;
    b.Xvel = c.xvel;
    b.Ytiltvel = c.tiltvel;
    for (int n = 0; n < c.aliveAfter; ++n) AnimateFrame(game);
    EXPECT_NE(b.Enabled, 0) << c.edge;
    // Carries on from the frames already run. In the "none" case it runs no frames, and 40 frames
    // of life show that it is the edge that kills, not age.
    for (int n = c.aliveAfter; n < c.deadAfter; ++n) AnimateFrame(game);
    if (c.deadAfter > 0) {
      EXPECT_EQ(b.Enabled, 0) << c.edge;
    }
  }
}

TEST_F(DebrisTest, ExplosionsOffMovesOnlyTheFirstTwoSlots) {
  UseLand(12, 12);
  SpawnDebris(game, 5, 44, 60, 40, 20, 60, 2, 1);
  // A copy, not a reference, so it keeps the values from before the frame.
  const Ball third = BallAt(3);
  // Turned off only after the spawn, because with explosions off the burst would not have appeared
  // at all.
  game.state.Settings.Explosions = 0;
  game.state.Settings.Waves = 0;
  AnimateFrame(game);
  EXPECT_NE(BallAt(1).Ypos, 60.0f);
  EXPECT_EQ(BallAt(3).Ypos, third.Ypos);
  EXPECT_EQ(BallAt(3).Xpos, third.Xpos);
  // Only two particles and their shadows are drawn.
  EXPECT_LE(ChangedPixels(), 2 * (15 + 25));
}

TEST_F(DebrisTest, AnExplosionSettles) {
  UseLand(20, 20);
  SpawnDebris(game, 120, 80, 80, 60, 30, 60, 4, 5);
  // The lambda is called on the spot and gives the frame in which everything settled, or -1 after
  // 500 frames, which fails the next check.
  const int frames = [&] {
    for (int n = 1; n <= 500; ++n) {
      AnimateFrame(game);
      if (DebrisSettled(game)) return n;
    }
    return -1;
  }();
  EXPECT_GT(frames, 5);
  EXPECT_EQ(AliveBalls(), 0);
}

TEST_F(DebrisTest, TimerAnimatesOnlyOnTitleInGameOrHeld) {
  UseLand(10, 10);
  const struct {
    std::int16_t state;
    bool animates;
  } cases[] = {{kAppTitle, true},           {kAppSettingUp, false},  {kAppRebuildTitle, false},
               {kAppWindowHolds, true},     {kAppDialogOnTitle, false}, {kAppPlaying, true}};
  for (const auto& c : cases) {
    ResetBalls(game);
    SpawnDebris(game, 1, 40, 40, 30, 0, 50, 1, 1);
    game.state.AppState = c.state;
    // The platform's paint count runs on across the cases, so only the difference belongs to this
    // tick.
    const int paints = platform.mapPaints;
    BallTimerTick(game);
    // The particle starts at row 40, so any other position means that the tick moved it.
    EXPECT_EQ(BallAt(1).Ypos != 40.0f, c.animates) << "state " << c.state;
    EXPECT_EQ(platform.mapPaints - paints, c.animates ? 1 : 0) << "state " << c.state;
  }
}

}  // namespace
}  // namespace tumbra::testing
