/*
 * Drives country flashes tick by tick and checks how long they stay white, when the timer may work
 * and when the still map is redrawn. The tests share a map of four countries and read the flash
 * fields straight from it: the helpers take field 1 as the white mark and field 2 as the sign of a
 * running flash.
 */
#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "fx/flashing.h"

namespace tumbra::testing {
namespace {

constexpr std::uint32_t kUnredrawn = 0x123456;

class FlashingTest : public EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    UseMap({"1122", "1122", "3344"});
  }
  std::int16_t FlashOf(std::int32_t country, std::int32_t param) {
    return game.map->Flash(country, param);
  }
  bool White(std::int32_t country) { return FlashOf(country, 1) == 1; }
  bool Flashing(std::int32_t country) { return FlashOf(country, 2) != 0; }
  // Ticks the timer until `country` stops being white, at most `limit` times.
  int TicksWhite(std::int32_t country, int limit) {
    for (int n = 1; n <= limit; ++n) {
      FlashTimerTick(game);
      if (!White(country)) return n;
    }
    // The count starts at 1 for the first tick; -1 after `limit` ticks makes a flash that never
    // ends fail the comparison instead of looping for ever.
    return -1;
  }
};

TEST_F(FlashingTest, WhiteForExactlyTheGivenTicks) {
  struct Case {
    void (*start)(GameScene&, std::int32_t);
    int ticks;
  };
  const Case cases[] = {{FlashShort, 6}, {FlashMedium, 12}, {FlashLong, 30}};
  for (const Case& c : cases) {
    c.start(game, 2);
    EXPECT_TRUE(White(2));
    EXPECT_EQ(TicksWhite(2, 100), c.ticks);
    EXPECT_FALSE(Flashing(2));
    // Stays normal afterwards.
    for (int n = 0; n < 40; ++n) FlashTimerTick(game);
    EXPECT_FALSE(White(2));
    EXPECT_FALSE(White(1));
  }
}

TEST_F(FlashingTest, RestartTakesTheNewLength) {
  FlashLong(game, 3);
  for (int n = 0; n < 20; ++n) FlashTimerTick(game);
  ASSERT_TRUE(White(3));
  // 10 of the 30 ticks are left here, so 6 shows that the new length replaces the rest; adding to
  // it would give 16.
  FlashShort(game, 3);
  EXPECT_EQ(TicksWhite(3, 100), 6);

  FlashShort(game, 3);
  for (int n = 0; n < 5; ++n) FlashTimerTick(game);
  FlashLong(game, 3);
  EXPECT_EQ(TicksWhite(3, 100), 30);
}

TEST_F(FlashingTest, FlashingOffStartsNothingAndTicksNothing) {
  FlashMedium(game, 1);
  game.state.Settings.Flashing = 0;
  FlashShort(game, 2);
  FlashLong(game, 3);
  EXPECT_FALSE(White(2));
  EXPECT_FALSE(White(3));
  // Fifty ticks would outlast the flash of 12 started while the setting was on. It stays white
  // with its count whole, since the setting stops the timer's work too.
  for (int n = 0; n < 50; ++n) FlashTimerTick(game);
  EXPECT_TRUE(White(1));
  EXPECT_EQ(FlashOf(1, 2), 12);
}

TEST_F(FlashingTest, TicksOnlyDuringAGame) {
  FlashShort(game, 1);
  for (std::int16_t state : {kAppTitle, kAppSettingUp, kAppWindowHolds, kAppDialogOnTitle}) {
    game.state.AppState = state;
    for (int n = 0; n < 10; ++n) FlashTimerTick(game);
  }
  EXPECT_EQ(FlashOf(1, 2), 6);
}

TEST_F(FlashingTest, CountryOutsideTheMapFlashesNothing) {
  for (std::int32_t c : {0, -2, 5, 998}) {
    FlashShort(game, c);
    FlashLong(game, c);
  }
  for (std::int32_t c = 1; c <= 4; ++c) EXPECT_FALSE(Flashing(c)) << c;
}

TEST_F(FlashingTest, StopAllFlashingClearsEverything) {
  FlashShort(game, 1);
  FlashLong(game, 4);
  FlashTimerTick(game);
  StopAllFlashing(game);
  for (std::int32_t c = 1; c <= 4; ++c) {
    for (std::int32_t p = 1; p <= 4; ++p) EXPECT_EQ(FlashOf(c, p), 0) << c << "," << p;
  }
}

// Toggles come every period until the count runs out.
TEST_F(FlashingTest, UpdateFlashingTogglesEveryPeriod) {
  Map& map = *game.map;
  std::int32_t c = 2;
  // Three toggles at a period of 3 come on ticks 3, 6 and 9; starting from normal, the odd number
  // leaves the country white.
  const std::int16_t start[] = {0, 3, 3, 3};
  for (std::int32_t p = 1; p <= 4; ++p) map.SetFlash(c, p, start[p - 1]);
  std::vector<int> toggles;
  std::vector<int> white;
  for (int tick = 1; tick <= 15; ++tick) {
    if (UpdateFlashing(map, 2)) toggles.push_back(tick);
    white.push_back(FlashOf(2, 1));
  }
  EXPECT_EQ(toggles, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(white, (std::vector<int>{0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(FlashOf(2, 4), 0);
  EXPECT_FALSE(UpdateFlashing(map, 1));
}

// The still map is drawn again only on a tick where a flash toggled.
TEST_F(FlashingTest, RedrawsOnlyWhenSomethingToggled) {
  FlashShort(game, 1);
  Surface& still = game.gfx.MapBuffer;
  for (int tick = 1; tick <= 8; ++tick) {
    // Painting the still map over before each tick makes a redraw visible; a short flash toggles
    // back on tick 6 and on no other tick of the loop.
    still.Clear(kUnredrawn);
    FlashTimerTick(game);
    const bool redrawn = still.Pixel(3, 3) != kUnredrawn;
    EXPECT_EQ(redrawn, tick == 6) << "tick " << tick;
  }
}

}  // namespace
}  // namespace tumbra::testing
