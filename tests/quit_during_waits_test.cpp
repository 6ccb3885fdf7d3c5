// Exit, Escape and the close box end the program from every wait that lets events run: the
// computer's pause, its wait for the debris before an attack, and the wait before game over.
// Once the program ends no timer moves the debris on, so a wait that kept going would spin
// for ever.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/game_start.h"
#include "ai/pacing.h"
#include "app/commands.h"
#include "app/game.h"
#include "app/game_loop.h"
#include "fx/debris.h"
#include "turn_fixture.h"

namespace tumbra::testing {
namespace {

struct Way {
  const char* name;
  std::function<void(Game&)> leave;
};

const Way kWays[] = {
    {"Exit", [](Game& g) { OnMenuCommand(g, MenuCommand::Exit); }},
    {"Escape", [](Game& g) { OnKey(g, Key::Escape); }},
    {"close box", [](Game& g) { OnCloseWindow(g); }},
};

// Past this many looks the test gives up on the wait and settles the debris itself, so a wait
// that ignores the quit fails here instead of hanging the run.
constexpr int kGiveUp = 200;

class QuitDuringWaitsTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    StartOnWorld({1, 2, 0, 1, 0, 0}, {{1, 1}, {5, 2}, {9, 4}});
  }

  // The first look at the events carries the user's way out; counts the looks after it.
  void LeaveAtFirstLook(const Way& way) {
    platform.quitRequested = false;
    platform.doEventsCalls = 0;
    looksAfterQuit = 0;
    platform.onDoEvents = [this, &way] {
      if (platform.doEventsCalls == 1) {
        way.leave(game);
        return;
      }
      if (++looksAfterQuit >= kGiveUp) ResetBalls(game);
    };
  }

  int looksAfterQuit = 0;
};

TEST_F(QuitDuringWaitsTest, TheComputersPauseEndsAtOnce) {
  game.state.Settings.AISpeed = 4;  // five seconds
  for (const Way& way : kWays) {
    LeaveAtFirstLook(way);
    platform.clockMs = 0;
    AIDelay(game);
    EXPECT_TRUE(platform.quitRequested) << way.name;
    EXPECT_EQ(platform.doEventsCalls, 1) << way.name;
    EXPECT_LT(platform.clockMs, 1000) << way.name;
  }
}

TEST_F(QuitDuringWaitsTest, TheWaitForDebrisBeforeAnAttackEndsAtOnce) {
  for (const Way& way : kWays) {
    ResetBalls(game);
    SpawnDebris(game, 20, 100, 100, 40, 40, 55, 4, 1);
    ASSERT_FALSE(DebrisSettled(game));
    LeaveAtFirstLook(way);
    WaitForExplosions(game);
    EXPECT_EQ(looksAfterQuit, 0) << way.name;
    EXPECT_FALSE(DebrisSettled(game)) << way.name;
  }
}

TEST_F(QuitDuringWaitsTest, TheWaitBeforeGameOverEndsAtOnceWithoutTheGameOverWindow) {
  game.state.Players[2].PlayerCountries = -1;
  game.state.Players[4].PlayerCountries = -1;
  for (const Way& way : kWays) {
    ResetBalls(game);
    SpawnDebris(game, 20, 100, 100, 40, 40, 55, 4, 1);
    LeaveAtFirstLook(way);
    GameTimerTick(game);
    EXPECT_EQ(looksAfterQuit, 0) << way.name;
    EXPECT_FALSE(platform.IsWindowOpen(WindowId::GameOver)) << way.name;
    EXPECT_EQ(game.state.AppState, kAppPlaying) << way.name;
  }
}

}  // namespace
}  // namespace tumbra::testing
