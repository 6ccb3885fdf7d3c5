#include <gtest/gtest.h>

#include "base/random.h"
#include "effects_fixture.h"
#include "fx/debris.h"
#include "fx/explode.h"

namespace tumbra::testing {
namespace {

class ExplodeTest : public EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    UseMap({"aaaaaaaaaa", "a111122aaa", "a111122aaa", "a111122aaa", "aaaaaaaaaa"});
    Random digits(3);
    game.map->PlaceDigits(digits);
  }
};

// Count and lift grow with the troops; the size class k = Int((CountrySize - 30) / 120 * 5) + 1
// picks the row, and halves round to even.
TEST_F(ExplodeTest, SizeClassAndTroopsGiveCountAndLift) {
  struct Case {
    std::int16_t countrySize;
    std::int32_t troops;
    int count, lift, spread, elasticPct, shapeKind;
  };
  const Case cases[] = {
      {30, 50, 22, 16, 25, 50, 2},     // k 1; lift 16.5 rounds down to even
      {53, 150, 42, 20, 25, 50, 2},    // k 1 still; lift 19.5 rounds up to even
      {54, 10, 17, 16, 27, 50, 3},     // k 2 from exactly 1.0
      {90, 25, 26, 18, 30, 55, 3},     // k 3 (the default size); count 25.5 -> 26
      {120, 30, 30, 20, 32, 55, 4},    // k 4; lift 19.5 -> 20
      {126, 5, 26, 20, 35, 60, 4},     // k 5
      {150, 100, 64, 27, 35, 60, 4},   // k 6 explodes as 5
      {150, 999, 424, 90, 35, 60, 4},  // the most troops
      {30, 0, 101, 49, 40, 60, 4},     // no troops: the same at every size
      {150, 0, 101, 49, 40, 60, 4},
      {90, -4, 101, 49, 40, 60, 4},
  };
  for (const Case& c : cases) {
    ResetBalls(game);
    game.state.Settings.CountrySize = c.countrySize;
    game.map->TroopCount(1) = c.troops;
    Random expect = game.viewRng;
    Explode(game, 1, 9);
    EXPECT_EQ(AliveBalls(), c.count) << c.countrySize << " " << c.troops;
    // The first particle's throw follows from the same three draws.
    const double r1 = expect.Draw(), r2 = expect.Draw(), r3 = expect.Draw();
    const double s = c.spread / 5.0;
    const Ball& b = BallAt(1);
    EXPECT_EQ(b.Yvel, static_cast<float>(-(r3 * c.lift / 3 + c.lift / 20.0)))
        << c.countrySize << " " << c.troops;
    EXPECT_EQ(b.Xvel, static_cast<float>(s * r1 - s / 2)) << c.countrySize << " " << c.troops;
    EXPECT_EQ(b.Ytiltvel, static_cast<float>(s * r2 - s / 2));
    EXPECT_EQ(b.Elastic, static_cast<float>(c.elasticPct / 100.0));
    std::int16_t highest = 0;
    for (int i = 1; i <= c.count; ++i) highest = std::max(highest, BallAt(i).Shape);
    EXPECT_EQ(highest, c.shapeKind) << c.countrySize << " " << c.troops;
    EXPECT_EQ(b.Color, 9);
  }
}

TEST_F(ExplodeTest, CentredOnTheDigitCell) {
  game.map->TroopCount(2) = 40;
  Explode(game, 2, 4);
  const Map& map = *game.map;
  ASSERT_EQ(map.Cell(map.DigitCoords(2, 1), map.DigitCoords(2, 2)), 2);
  EXPECT_EQ(BallAt(1).Xpos, static_cast<float>((map.DigitCoords(2, 1) - 1) * 8));
  EXPECT_EQ(BallAt(1).Ystart, static_cast<float>((map.DigitCoords(2, 2) - 1) * 8));
}

TEST_F(ExplodeTest, CountryOutsideTheMapDoesNothing) {
  for (std::int32_t id : {0, -1, 3, 998, 999}) {
    Explode(game, id, 4);
    EXPECT_EQ(AliveBalls(), 0) << id;
  }
}

TEST_F(ExplodeTest, ExplosionsOffSpawnNothing) {
  game.state.Settings.Explosions = 0;
  for (std::int32_t troops : {0, 1, 500}) {
    game.map->TroopCount(1) = troops;
    Explode(game, 1, 4);
  }
  EXPECT_EQ(AliveBalls(), 0);
  EXPECT_TRUE(DebrisSettled(game));
}

}  // namespace
}  // namespace tumbra::testing
