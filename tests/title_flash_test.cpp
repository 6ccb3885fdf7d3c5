// The title picture after a game keeps the played map's country count but sizes the colour,
// type and flash tables for its four regions only. Every flash access must stay inside the
// table: a country past it is not flashing and takes no flash.
#include <gtest/gtest.h>

#include "app/game.h"
#include "app/game_loop.h"
#include "fx/flashing.h"
#include "turn_fixture.h"

namespace tumbra::testing {
namespace {

class TitleFlashTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    // A game on the nine-country world has been played; the next tick builds the title on it.
    game.state.GamePlayedOnce = true;
    game.state.AppState = kAppRebuildTitle;
    GameTimerTick(game);
    ASSERT_EQ(game.state.AppState, kAppTitle);
  }
  std::int16_t FlashOf(std::int32_t country, std::int32_t param) {
    return game.map->Flash(country, param);
  }
};

TEST_F(TitleFlashTest, CountriesPastTheTitleTablesNeverFlash) {
  const Map& map = *game.map;
  ASSERT_EQ(map.NumberOfCountries(), 9);
  const int regions = map.RegionTableSize();
  ASSERT_LT(regions, 9);
  for (std::int32_t c = 1; c <= 9; ++c) FlashLong(game, c);
  for (std::int32_t c = 1; c <= 9; ++c) {
    const bool inTable = c <= regions;
    EXPECT_EQ(FlashOf(c, 1), inTable ? 1 : 0) << c;
    EXPECT_EQ(FlashOf(c, 2), inTable ? 30 : 0) << c;
    EXPECT_EQ(map.FlashShown(c), inTable ? 1 : 0) << c;
  }
  // The ticks and the stop walk every country and touch only the table.
  game.state.AppState = kAppPlaying;
  for (int tick = 0; tick < 10; ++tick) FlashTimerTick(game);
  for (std::int32_t c = regions + 1; c <= 9; ++c) EXPECT_EQ(FlashOf(c, 2), 0) << c;
  EXPECT_EQ(FlashOf(1, 2), 20);
  StopAllFlashing(game);
  for (std::int32_t c = 1; c <= 9; ++c)
    for (std::int32_t p = 1; p <= 4; ++p) EXPECT_EQ(FlashOf(c, p), 0) << c << " " << p;
}

// The clamping of a country number to 1..N still holds where the table is shorter.
TEST_F(TitleFlashTest, ClampedNumbersComeBackAsBefore) {
  std::int32_t country = 40, param = 9;
  EXPECT_EQ(game.map->Flash(country, param), 0);
  EXPECT_EQ(country, 9);
  EXPECT_EQ(param, 4);
  country = -3;
  param = 0;
  game.map->SetFlash(country, param, 7);
  EXPECT_EQ(country, 1);
  EXPECT_EQ(param, 1);
  EXPECT_EQ(FlashOf(1, 1), 7);
}

}  // namespace
}  // namespace tumbra::testing
