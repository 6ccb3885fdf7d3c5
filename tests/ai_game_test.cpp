// Computer players in the game loop: the pause before each decision, each phase handed to its
// decision, the automatic HQs, and whole computer-only games.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ai/ai_hq.h"
#include "ai/pacing.h"
#include "ai/personality.h"
#include "app/game.h"
#include "rules/bookkeeping.h"
#include "app/game_loop.h"
#include "app/new_game.h"
#include "app/startup.h"
#include "rules/game_start.h"
#include "fx/debris.h"
#include "turn_fixture.h"

namespace tumbra::testing {
namespace {

class AIDelayTest : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  Game game{platform, 1};
  void SetUp() override { game.state.AppState = kAppPlaying; }
};

TEST_F(AIDelayTest, PausesByTheSpeedInWholeSeconds) {
  struct Case {
    std::int16_t speed;
    std::int64_t startMs;
    std::int64_t least, most;
  };
  const Case cases[] = {
      {1, 0, 0, 0},          // Fastest: no pause at all
      {2, 0, 1000, 1000},    // Fast: 1 second
      {3, 250, 2750, 3000},  // Medium: 3, counted from the whole second
      {4, 0, 5000, 5000},    // Slow: 5
      {4, 999, 4001, 5000},
  };
  for (const Case& c : cases) {
    game.state.Settings.AISpeed = c.speed;
    platform.clockMs = c.startMs;
    platform.doEventsCalls = 0;
    AIDelay(game);
    const std::int64_t paused = platform.clockMs - c.startMs;
    EXPECT_GE(paused, c.least) << c.speed;
    EXPECT_LE(paused, c.most + 20) << c.speed;
    if (c.speed == 1)
      EXPECT_EQ(platform.doEventsCalls, 0);
    else
      EXPECT_GT(platform.doEventsCalls, 0);
  }
}

TEST_F(AIDelayTest, EndsAsSoonAsTheGameIsLeft) {
  game.state.Settings.AISpeed = 4;
  platform.onDoEvents = [&] {
    if (platform.clockMs >= 400) game.state.AppState = kAppRebuildTitle;
  };
  AIDelay(game);
  EXPECT_LT(platform.clockMs, 500);
  platform.clockMs = 0;
  AIDelay(game);  // not in a game: no pause
  EXPECT_EQ(platform.clockMs, 0);
}

// The nine-country world of the turn tests with computer players in slots 1 and 2.
class AIGameLoop : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    GameTimerTick(game);
    UseMap(World());
    Kinds({2, 2, 0, 0, 0, 0});
    GameState& s = game.state;
    s.Settings.InitTroopPl = 5;
    s.Settings.AISpeed = 1;
    s.Settings.FirstTurn = 1;
    s.Settings.HQSelect = 1;
    s.Settings.Events = 1;
    platform.onDoEvents = [this] {
      if (!DebrisSettled(game)) ResetBalls(game);
    };
  }
};

TEST_F(AIGameLoop, EachStepOfATurnGoesToItsDecision) {
  GameState& s = game.state;
  StartGame(game, ChooseHQAtStart);
  ASSERT_EQ(s.Turn, 1);
  // Manual HQs: the computer chooses on its turn, which then passes.
  GameTimerTick(game);
  EXPECT_EQ(s.Players[1].PlayerCountries, 1);
  EXPECT_EQ(s.Turn, 2);
  GameTimerTick(game);
  EXPECT_EQ(s.Players[2].PlayerCountries, 1);
  for (int tick = 0; tick < 10 && s.Turn != 1; ++tick) GameTimerTick(game);
  ASSERT_EQ(s.Turn, 1);

  // Reinforcements on the HQ, then the action.
  const std::int32_t before = s.Players[1].PlayerTroops;
  GameTimerTick(game);
  EXPECT_EQ(s.Phase, 2);
  EXPECT_EQ(s.Players[1].PlayerTroops, before + s.Settings.BonusTroops);
  GameTimerTick(game);
  // After the action: the move, or with one country nothing to move and the next turn.
  if (s.Players[1].PlayerCountries == 1) {
    EXPECT_EQ(s.Turn, 2);
  } else {
    EXPECT_EQ(s.Turn, 1);
    EXPECT_EQ(s.Phase, 3);
  }
}

TEST_F(AIGameLoop, AMoveEndsTheTurnAndTheCountGoesBackToNought) {
  GameState& s = game.state;
  StartGame(game, ChooseHQAtStart);
  // Player 1 holds 1 and the empty 2 beside it; player 2 only 9, out of reach of both.
  Give(1, 1, 40);
  Give(2, 1, 0);
  GiveHQ(9, 2);
  s.Turn = 1;
  s.Phase = 3;
  GameTimerTick(game);
  EXPECT_EQ(game.map->TroopCount(2), 40);
  EXPECT_EQ(game.map->TroopCount(1), 0);
  EXPECT_EQ(s.Turn, 2);
  EXPECT_EQ(s.Phase, 1);
  EXPECT_EQ(s.MovingCount, 0);
}

TEST_F(AIGameLoop, AutomaticHQsAreChosenForEveryActiveSlotAtTheStart) {
  Kinds({1, 2, 0, 2, 0, 1});
  game.state.Settings.HQSelect = 2;
  StartGame(game, ChooseHQAtStart);
  for (int slot : {1, 2, 4, 6}) {
    EXPECT_EQ(game.state.Players[slot].PlayerCountries, 1) << slot;
    int hqs = 0;
    for (int c = 1; c <= game.map->NumberOfCountries(); ++c)
      hqs += game.map->Owner(c) == slot && (game.map->CountryType(c) & 2);
    EXPECT_EQ(hqs, 1) << slot;
  }
  EXPECT_TRUE(AllHQsChosen(game));
}

// Whole games between computer players on small generated maps, each on a program of its own.
struct ComputerOnlyGame {
  TempFolder folder;
  ScriptedPlatform platform;
  Game game{platform, 1};
  int winner = 0;
  std::int32_t rounds = 0;

  // A game of `players` computer players with options drawn from `seed`; stops at a winner or
  // after `roundCap` rounds, checking the rules' invariants after every tick.
  void Play(std::uint64_t seed, int players, int roundCap) {
    ASSERT_TRUE(Startup(game, folder.Root().string()));
    GameTimerTick(game);
    // Debris is gone at the next look, so no wait takes time.
    platform.onDoEvents = [this] {
      if (!DebrisSettled(game)) ResetBalls(game);
    };
    Random pick(seed * 7919);
    auto draw = [&](int n) { return 1 + Int(pick.Draw() * n); };
    GameState& s = game.state;
    game.rng.Seed(seed);
    s.Settings.Resolution = 1;
    s.Settings.CountrySize = static_cast<std::int16_t>(60 + 10 * draw(4));
    s.Settings.AISpeed = static_cast<std::int16_t>(draw(4));
    s.Settings.Sound = 2;
    s.Settings.Events = 1;
    s.Settings.HQSelect = static_cast<std::int16_t>(draw(2));
    s.Settings.FirstTurn = static_cast<std::int16_t>(draw(7));
    s.Settings.Conquer = static_cast<std::int16_t>(draw(5));
    s.Settings.Ports = static_cast<std::int16_t>(draw(4));
    s.Settings.Ships = static_cast<std::int16_t>(draw(4));
    s.Settings.InitTroopPl = static_cast<std::int16_t>(1 + draw(4));
    s.Settings.BonusTroops = static_cast<std::int16_t>(draw(5));
    for (int slot = 1; slot <= kNumSlots; ++slot) {
      s.Players[slot].PlayerKind = slot <= players ? kKindComputer : kKindInactive;
      s.Players[slot].PlayerPersonality = static_cast<std::int16_t>(draw(kClyde));
    }
    NewGameNewMap(game);
    ASSERT_EQ(s.AppState, kAppPlaying) << "seed " << seed;
    for (int tick = 0; tick < 100000 && s.AppState == kAppPlaying && s.TurnCounter < roundCap;
         ++tick) {
      GameTimerTick(game);
      ASSERT_EQ(CheckBookkeeping(game), "") << "seed " << seed << " tick " << tick;
    }
    for (int slot = 1; slot <= kNumSlots; ++slot) {
      const Player& p = s.Players[slot];
      if (s.AppState == kAppWindowHolds && p.PlayerKind > 0 && p.PlayerCountries >= 0)
        winner = slot;
    }
    rounds = s.TurnCounter;
  }

  // Owners, troops and types of every country, and the round the game stopped in.
  std::string Signature() const {
    const Map& m = *game.map;
    std::string sig = std::to_string(rounds) + "|";
    for (int c = 1; c <= m.NumberOfCountries(); ++c)
      sig += std::to_string(m.Owner(c)) + ":" + std::to_string(m.TroopCount(c)) + ":" +
             std::to_string(m.CountryType(c)) + ",";
    return sig;
  }
};

TEST(ComputerOnlyGames, KeepTheRulesUntilAWinnerOrTheRoundCap) {
  int won = 0;
  for (std::uint64_t seed = 1; seed <= 15; ++seed) {
    ComputerOnlyGame table;
    table.Play(seed, 2 + static_cast<int>(seed % 5), 60);
    if (::testing::Test::HasFatalFailure()) return;
    won += table.winner != 0;
    if (table.winner == 0) {
      EXPECT_GE(table.rounds, 60) << "seed " << seed << " stopped early";
    }
  }
  // Computer players press on: most of these games end with a winner well before the cap.
  EXPECT_GE(won, 10);
}

TEST(ComputerOnlyGames, ASeedReplaysTheSameGame) {
  ComputerOnlyGame first, second;
  first.Play(42, 4, 30);
  second.Play(42, 4, 30);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(first.Signature(), second.Signature());
  EXPECT_GT(first.rounds, 0);
}

}  // namespace
}  // namespace tumbra::testing
