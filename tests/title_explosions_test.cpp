/*
 * Drives TitleExplosionTick with a clock set by hand and checks when a boom is due, where it lands
 * and what it leaves. The tests pick a map, tick, and then read LastTitleBoom, the ball table and
 * the list of played sounds. ResetBalls between ticks keeps the balls of one boom out of the next
 * count.
 */
#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "fx/debris.h"
#include "fx/title_explosions.h"

namespace tumbra::testing {
namespace {

class TitleExplosionsTest : public EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    game.state.AppState = kAppTitle;
  }
};

TEST_F(TitleExplosionsTest, FirstComesAtOnceThenEveryEightSeconds) {
  UseLand(10, 8);
  platform.clockMs = 5000;
  TitleExplosionTick(game);
  EXPECT_EQ(game.state.LastTitleBoom, 5000);
  EXPECT_EQ(platform.soundsPlayed.size(), 1u);
  EXPECT_GE(AliveBalls(), 71);
  EXPECT_LE(AliveBalls(), 170);

  ResetBalls(game);
  // 12999 is 7999 ms after the boom at 5000, one short of the interval, so the emptied ball table
  // stays empty; 13000 is exactly 8000 after it and is due.
  for (std::int64_t t : {5050, 9000, 12999}) {
    platform.clockMs = t;
    TitleExplosionTick(game);
  }
  EXPECT_EQ(AliveBalls(), 0);
  EXPECT_EQ(platform.soundsPlayed.size(), 1u);
  EXPECT_EQ(game.state.LastTitleBoom, 5000);

  platform.clockMs = 13000;
  TitleExplosionTick(game);
  EXPECT_GE(AliveBalls(), 71);
  EXPECT_EQ(platform.soundsPlayed.size(), 2u);
  EXPECT_EQ(game.state.LastTitleBoom, 13000);
}

TEST_F(TitleExplosionsTest, LandsOnTheOnlyLandCell) {
  // The 1 stands in column 8 of row 3; at 8 units a cell that gives (8 - 1) * 8 = 56 across and (3
  // - 1) * 8 = 16 down.
  UseMap({"aaaaaaaaa", "aaaaaaaaa", "aaaaaaa1a", "aaaaaaaaa"});
  for (int boom = 0; boom < 5; ++boom) {
    ResetBalls(game);
    platform.clockMs += 8000;
    TitleExplosionTick(game);
    const Ball& b = BallAt(1);
    ASSERT_NE(b.Enabled, 0);
    EXPECT_EQ(b.Xpos, 56.0f);
    EXPECT_EQ(b.Ystart, 16.0f);
    EXPECT_GE(b.Color, 1);
    EXPECT_LE(b.Color, 11);
    EXPECT_LE(b.Shape, 4);
    EXPECT_EQ(b.Elastic, 0.55f);
  }
}

TEST_F(TitleExplosionsTest, MapWithoutLandDoesNotHang) {
  UseWater(12, 9);
  platform.clockMs = 100000;
  TitleExplosionTick(game);
  EXPECT_EQ(AliveBalls(), 0);
  // The time is stamped even with nowhere to land.
  EXPECT_EQ(game.state.LastTitleBoom, 100000);
  EXPECT_EQ(platform.soundsPlayed.size(), 1u);
}

TEST_F(TitleExplosionsTest, SilentWithSoundOffButStillExplodes) {
  UseLand(10, 8);
  game.state.Settings.Sound = 2;
  TitleExplosionTick(game);
  EXPECT_TRUE(platform.soundsPlayed.empty());
  EXPECT_GE(AliveBalls(), 71);
}

}  // namespace
}  // namespace tumbra::testing
