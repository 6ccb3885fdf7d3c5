// Whole network games under Ports 4, where only the host draws whether a port survives a change
// of hands: played with every Conquer option and frequent random events, each game must end
// with one winner and the host's world on every copy. A port one copy keeps and another lost
// changes the strengths across its water, and the copies part from there on. A game takes
// several seconds on a sanitized build, so one seed per option.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "app/commands.h"
#include "app/game.h"
#include "app/game_loop.h"
#include "app/network_window.h"
#include "app/new_game.h"
#include "app/startup.h"
#include "fx/debris.h"
#include "map/map.h"
#include "platform/scripted_network.h"
#include "platform/scripted_platform.h"
#include "rules/totals.h"
#include "storage_test_support.h"

namespace tumbra {
namespace {

struct Program {
  testing::TempFolder folder;
  ScriptedPlatform platform;
  Game game{platform, 1};
};

constexpr int kClients = 3;

// Conquer option and seed of the host's generator.
class NetworkPortsGameTest : public ::testing::TestWithParam<std::tuple<int, int>> {
 protected:
  ScriptedNetwork sockets;
  // The host, then the clients at slots 2..kClients + 1.
  std::array<Program, kClients + 1> programs;
  Program& host = programs[0];

  void SetUp() override {
    const auto [conquer, seed] = GetParam();
    for (Program& p : programs) {
      p.platform.network = &sockets;
      ASSERT_TRUE(Startup(p.game, p.folder.Root().string()));
      p.game.state.Settings.AISpeed = kAISpeedFastest;  // no pauses before computer moves
      // Every program's waits let the others' timers run; explosions end as they start.
      p.platform.onDoEvents = [this, &p] {
        if (!DebrisSettled(p.game)) ResetBalls(p.game);
        TickAll();
      };
    }
    GameState& s = host.game.state;
    s.Settings.Resolution = 1;
    s.Settings.HQSelect = kHQAutomatic;
    s.Settings.Ports = kPortsByChance;
    s.Settings.Conquer = static_cast<std::int16_t>(conquer);
    s.Settings.Events = kEventsFrequent;
    s.Players[1].PlayerKind = kKindComputer;
    s.Players[1].PlayerPersonality = static_cast<std::int16_t>(1 + seed % kNumPersonalities);
    for (int slot = 2; slot <= kNumSlots; ++slot)
      s.Players[slot].PlayerKind = slot <= kClients + 1 ? kKindNetwork : kKindInactive;
    host.game.rng.Seed(static_cast<std::uint64_t>(seed));
  }

  void TickAll() {
    for (Program& p : programs)
      if (p.platform.TimerOf(TimerId::Net).enabled) NetTimerTick(p.game);
  }
  bool RunUntil(const std::function<bool()>& done, int ticks = 200000) {
    for (int i = 0; i < ticks && !done(); ++i) TickAll();
    return done();
  }

  void StartTheGame() {
    int modals = 0;
    host.platform.onModal = [&](WindowId id) {
      ASSERT_EQ(id, WindowId::Network);
      if (++modals == 1) {
        for (int c = 1; c <= kClients; ++c) Join(programs[c], c + 1);
        ASSERT_TRUE(RunUntil([&] { return !host.game.network.lobby.WindowShown(); }));
        return;
      }
      ASSERT_TRUE(RunUntil([&] { return host.game.state.NetState == kNetStateTransferDone; }));
    };
    OnMenuCommand(host.game, MenuCommand::NewGameNewMap);
    ASSERT_EQ(modals, 2);
    ASSERT_EQ(host.game.state.AppState, kAppPlaying);
    for (int c = 1; c <= kClients; ++c) {
      Game& g = programs[c].game;
      ASSERT_TRUE(RunUntil([&] { return g.state.NetState == kNetStateTransferDone; }));
      StartJoinedGame(g);
      ASSERT_EQ(g.state.AppState, kAppPlaying);
      // Each client's seat is played there by a computer personality of its own.
      Player& mine = g.state.Players[c + 1];
      ASSERT_EQ(mine.PlayerKind, kKindHuman);
      mine.PlayerKind = kKindComputer;
      mine.PlayerPersonality =
          static_cast<std::int16_t>(1 + (std::get<1>(GetParam()) + c) % kNumPersonalities);
    }
  }

  void Join(Program& p, int slot) {
    p.game.state.NetRole = kNetClient;
    OpenNetworkWindow(p.game);
    ASSERT_TRUE(PressJoin(p.game, "localhost"));
    ASSERT_TRUE(RunUntil([&] { return p.game.state.NetState == kNetStateChoosing &&
                                      p.game.network.lobby.ListReceived(); }));
    PressSeat(p.game, slot, "Client" + std::to_string(slot));
    ASSERT_TRUE(RunUntil([&] { return p.game.network.lobby.MyClientIndex() == slot; }));
  }

  bool Playing() const {
    for (const Program& p : programs)
      if (p.game.state.AppState == kAppPlaying) return true;
    return false;
  }
  bool Quiet() {
    for (int c = 1; c <= kNetRows; ++c)
      if (!host.game.network.transport.MsgQ(c).Empty()) return false;
    for (int c = 1; c <= kClients; ++c)
      if (!programs[c].game.network.transport.MsgQ(0).Empty()) return false;
    return true;
  }

  static void ExpectSameWorld(const Game& got, const Game& want, const std::string& who) {
    const Map& m = *want.map;
    for (int c = 1; c <= m.NumberOfCountries(); ++c) {
      ASSERT_EQ(got.map->Owner(c), m.Owner(c)) << who << " country " << c;
      ASSERT_EQ(got.map->TroopCount(c), m.TroopCount(c)) << who << " country " << c;
      ASSERT_EQ(got.map->CountryType(c), m.CountryType(c)) << who << " country " << c;
    }
    for (int slot = 1; slot <= kNumSlots; ++slot)
      EXPECT_EQ(got.state.Players[slot].PlayerCountries, want.state.Players[slot].PlayerCountries)
          << who << " slot " << slot;
    EXPECT_EQ(got.stats.StatAttacked, want.stats.StatAttacked) << who;
    EXPECT_EQ(got.stats.StatOvertaken, want.stats.StatOvertaken) << who;
    EXPECT_EQ(got.stats.StatKilled, want.stats.StatKilled) << who;
  }
};

TEST_P(NetworkPortsGameTest, EveryCopyEndsWithTheHostsWorldAndWinner) {
  StartTheGame();
  constexpr int kMostTicks = 300000;
  for (int i = 0; i < kMostTicks && Playing(); ++i) {
    for (Program& p : programs) {
      p.platform.clockMs += 20;  // the game timer's pace
      if (!DebrisSettled(p.game)) ResetBalls(p.game);
      GameTimerTick(p.game);
    }
    TickAll();
  }
  const GameState& s = host.game.state;
  std::string where;
  for (const Program& p : programs)
    where += " [" + std::to_string(p.game.state.Turn) + "/" + std::to_string(p.game.state.Phase) +
             " app " + std::to_string(p.game.state.AppState) + "]";
  ASSERT_FALSE(Playing()) << "round " << s.TurnCounter << where;
  const int winner = SoleSurvivor(s);
  ASSERT_NE(winner, 0);
  ASSERT_TRUE(RunUntil([&] { return Quiet(); }));
  for (int c = 1; c <= kClients; ++c) {
    const Game& g = programs[c].game;
    EXPECT_EQ(SoleSurvivor(g.state), winner) << "client " << c;
    ExpectSameWorld(g, host.game, "client " + std::to_string(c));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryConquerOption, NetworkPortsGameTest,
                         ::testing::Combine(::testing::Range(1, 6), ::testing::Values(1)),
                         [](const auto& info) {
                           return "Conquer" + std::to_string(std::get<0>(info.param)) + "Seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace tumbra
