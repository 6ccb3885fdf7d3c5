// What the game writes in its log by itself: conquests and fallen HQs as the attacks fall, the
// winner when the game loop declares one, and a fresh log for every game started or resumed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game_loop.h"
#include "combat_fixture.h"
#include "fx/debris.h"
#include "rules/combat.h"
#include "rules/game_log.h"
#include "rules/game_start.h"
#include "storage/game_file_read.h"
#include "storage/saved_game.h"
#include "turn_fixture.h"

namespace tumbra {
namespace {

struct Expected {
  LogKind kind;
  int player;
  std::string text;
};

class GameLogCombatTest : public testing::CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    game.state.Players[1].PlayerName = "Ada";
    game.state.Players[2].PlayerName = "Bo";
    map().CountryName(2) = "Lakeside";
    game.state.TurnCounter = 7;
    game.state.Settings.Conquer = kConquerToVictor;
    game.log.clear();  // each case of a table starts here again on the same game
  }
};

// Player 1 attacks country 2, which stands on its own or with country 3 beside it.
TEST_F(GameLogCombatTest, AnAttackLogsWhatItTookAndFromWhom) {
  using testing::Holding;
  using testing::kHQ;
  struct Case {
    const char* what;
    std::vector<Holding> holdings;
    std::int32_t attack, defend;
    std::optional<Expected> entry;
  };
  const Case cases[] = {
      {"taken", {{1, 1, 30}, {2, 2, 7}, {3, 2, 3}}, 30, 7,
       Expected{LogKind::Conquest, 1, "Ada takes Lakeside from Bo."}},
      {"absorbed", {{1, 1, 30}, {2, 2, 7}, {3, 2, 3}}, 12, 10, std::nullopt},
      {"annexed", {{1, 1, 30}, {2, 0, 5}}, 30, 5, std::nullopt},
      // One line for the HQ, none for country 3 that goes with it.
      {"HQ", {{1, 1, 30}, {2, 2, 7, kHQ}, {3, 2, 3}}, 30, 7,
       Expected{LogKind::HQFalls, 1, "Ada takes the HQ of Bo in Lakeside!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Hold(c.holdings);
    SetStrength(c.attack, c.defend);
    const Random::State before = game.rng.GetState();
    ResolveAttack(game, 2, 1);
    EXPECT_EQ(game.rng.GetState(), before) << "logging draws nothing";
    if (!c.entry) {
      EXPECT_TRUE(game.log.empty());
      continue;
    }
    ASSERT_EQ(game.log.size(), 1u);
    const LogEntry& e = game.log[0];
    EXPECT_EQ(e.kind, c.entry->kind);
    EXPECT_EQ(e.player, c.entry->player);
    EXPECT_EQ(e.text, c.entry->text);
    EXPECT_EQ(e.round, 7);
    EXPECT_EQ(LogLine(e), "round 7: " + c.entry->text);
    if (e.kind == LogKind::HQFalls) {
      EXPECT_EQ(map().Owner(3), 1) << "3 went with the HQ";
    }
  }
}

class GameLogGameTest : public testing::TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    StartOnWorld({1, 2, 0, 1, 0, 0}, {{1, 1}, {5, 2}, {9, 4}});
  }
};

TEST_F(GameLogGameTest, TheWinnerIsLoggedOnceBeforeTheGameOverWindowOpens) {
  GameState& s = game.state;
  s.Players[1].PlayerName = "Ada";
  s.Players[2].PlayerCountries = -1;
  s.Players[4].PlayerCountries = -1;
  s.TurnCounter = 12;
  AddToLog(game, LogKind::Conquest, 2, "earlier");
  // The title screen's explosions settle at the first wait.
  platform.onDoEvents = [&] { ResetBalls(game); };
  std::size_t loggedAtShow = 0;
  platform.onShow = [&](WindowId id, bool) {
    if (id == WindowId::GameOver) loggedAtShow = game.log.size();
  };
  GameTimerTick(game);
  GameTimerTick(game);  // the window holds the game: nothing more is declared
  ASSERT_EQ(game.log.size(), 2u);
  EXPECT_EQ(loggedAtShow, 2u);
  const LogEntry& e = game.log.back();
  EXPECT_EQ(e.kind, LogKind::Winner);
  EXPECT_EQ(e.player, 1);
  EXPECT_EQ(e.round, 12);
  EXPECT_EQ(e.text, "Ada has won the game!");
}

TEST_F(GameLogGameTest, AGameLeftWhileTheDebrisFliesLogsNoWinner) {
  game.state.Players[2].PlayerCountries = -1;
  game.state.Players[4].PlayerCountries = -1;
  SpawnDebris(game, 20, 100, 100, 40, 40, 55, 4, 1);
  platform.onDoEvents = [&] { game.state.AppState = kAppRebuildTitle; };
  GameTimerTick(game);
  EXPECT_TRUE(game.log.empty());
}

TEST_F(GameLogGameTest, ANewGameAndAResumedGameStartWithAnEmptyLog) {
  const auto filled = [&] {
    AddToLog(game, LogKind::Conquest, 1, "old");
    AddToLog(game, LogKind::Winner, 1, "old");
  };
  filled();
  StartGame(game);
  EXPECT_TRUE(game.log.empty()) << "a new game";
  filled();
  SavedGame saved;
  saved.turnCounter = 4;
  ApplySavedGame(game, saved);
  EXPECT_TRUE(game.log.empty()) << "a saved game taken on";
}

}  // namespace
}  // namespace tumbra
