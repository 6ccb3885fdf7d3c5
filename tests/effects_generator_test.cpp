/*
 * Runs debris, splash, title and flash effects on one scripted game and checks which random
 * generator they draw from. Eighty timer ticks carry the started effects on before the generators
 * are compared.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "effects_fixture.h"
#include "fx/debris.h"
#include "fx/explode.h"
#include "fx/debris_frame.h"
#include "fx/flashing.h"
#include "fx/title_explosions.h"
#include "fx/waves.h"

namespace tumbra::testing {
namespace {

class EffectsGeneratorTest : public EffectsFixture {};

// What is only shown draws from the display generator: the game's own sequence is untouched.
TEST_F(EffectsGeneratorTest, EffectsLeaveTheGameGeneratorAlone) {
  UseMap({"aaaaaaaaaa", "a111122aaa", "a111122aaa", "a333344aaa", "aaaaaaaaaa"});
  Random digits(5);
  game.map->PlaceDigits(digits);
  const Random viewBefore = game.viewRng;

  game.state.AppState = kAppTitle;
  TitleExplosionTick(game);
  game.state.AppState = kAppPlaying;
  game.map->TroopCount(2) = 300;
  Explode(game, 2, 3);
  Explode(game, 3, 4);
  SpawnDebris(game, 18, 20, 20, 15, 20, 0, 2, 0);
  SpawnDebris(game, 1, 40, 20, -1, 0, 0, 5, 2);
  StartSplash(game, 30, 30);
  FlashShort(game, 1);
  for (int n = 0; n < 80; ++n) {
    BallTimerTick(game);
    FlashTimerTick(game);
  }

  // A new generator with the same seed replays the game's sequence from its start, so a single
  // draw by an effect would shift the four numbers compared here.
  Random fresh(kSeed);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(game.rng.Next(), fresh.Next());
  Random view = viewBefore;
  EXPECT_NE(game.viewRng.Next(), view.Next()) << "the display generator did the drawing";
}

}  // namespace
}  // namespace tumbra::testing
