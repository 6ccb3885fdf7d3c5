// Whole network games under Ports 4, where only the host draws whether a port survives a change of
// hands: each game must end with one winner and the host's world on every copy. A port one copy
// keeps and another lost changes the strengths across its water, and the copies part from there on,
// or a player the host has out still moves on a client and the game hangs. The host draws a port at
// every change of hands, not only at a plain capture (a fallen HQ and its empire, a chosen HQ, a
// bonus country), and the games below are ones where an untold draw sends the copies apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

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

// One game: the host's settings (Ports 4 always; 0 leaves an option at a new game's default) and
// the seed of its generator. The host's slot 1 is a computer, slots 2.. are the clients'.
struct PortsGame {
  const char* name;
  int seed;
  int resolution;
  int clients;
  int conquer;
  int events;
  int hqSelect;
};
std::ostream& operator<<(std::ostream& os, const PortsGame& c) { return os << c.name; }

class NetworkPortsGameTest : public ::testing::TestWithParam<PortsGame> {
 protected:
  ScriptedNetwork sockets;
  // The host, then the clients at slots 2..clients + 1.
  std::vector<std::unique_ptr<Program>> programs;
  Program* host = nullptr;

  void SetUp() override {
    const PortsGame& c = GetParam();
    for (int i = 0; i <= c.clients; ++i) programs.push_back(std::make_unique<Program>());
    host = programs[0].get();
    for (auto& owned : programs) {
      Program& p = *owned;
      p.platform.network = &sockets;
      ASSERT_TRUE(Startup(p.game, p.folder.Root().string()));
      p.game.state.Settings.AISpeed = kAISpeedFastest;  // no pauses before computer moves
      // Every program's waits let the others' timers run; explosions end as they start.
      p.platform.onDoEvents = [this, &p] {
        if (!DebrisSettled(p.game)) ResetBalls(p.game);
        TickAll();
      };
    }
    GameState& s = host->game.state;
    ASSERT_LE(c.resolution, s.MaxResolution);
    if (c.resolution != 0) s.Settings.Resolution = static_cast<std::int16_t>(c.resolution);
    if (c.hqSelect != 0) s.Settings.HQSelect = static_cast<std::int16_t>(c.hqSelect);
    if (c.conquer != 0) s.Settings.Conquer = static_cast<std::int16_t>(c.conquer);
    if (c.events != 0) s.Settings.Events = static_cast<std::int16_t>(c.events);
    s.Settings.Ports = kPortsByChance;
    s.Players[1].PlayerKind = kKindComputer;
    s.Players[1].PlayerPersonality = static_cast<std::int16_t>(1 + c.seed % kNumPersonalities);
    for (int slot = 2; slot <= kNumSlots; ++slot)
      s.Players[slot].PlayerKind = slot <= c.clients + 1 ? kKindNetwork : kKindInactive;
    host->game.rng.Seed(static_cast<std::uint64_t>(c.seed));
  }

  int Clients() const { return static_cast<int>(programs.size()) - 1; }
  Game& Client(int c) { return programs[static_cast<std::size_t>(c)]->game; }

  void TickAll() {
    for (auto& p : programs)
      if (p->platform.TimerOf(TimerId::Net).enabled) NetTimerTick(p->game);
  }
  bool RunUntil(const std::function<bool()>& done, int ticks = 200000) {
    for (int i = 0; i < ticks && !done(); ++i) TickAll();
    return done();
  }

  void StartTheGame() {
    int modals = 0;
    host->platform.onModal = [&](WindowId id) {
      ASSERT_EQ(id, WindowId::Network);
      if (++modals == 1) {
        for (int c = 1; c <= Clients(); ++c) Join(*programs[static_cast<std::size_t>(c)], c + 1);
        ASSERT_TRUE(RunUntil([&] { return !host->game.network.lobby.WindowShown(); }));
        return;
      }
      ASSERT_TRUE(RunUntil([&] { return host->game.state.NetState == kNetStateTransferDone; }));
    };
    OnMenuCommand(host->game, MenuCommand::NewGameNewMap);
    ASSERT_EQ(modals, 2);
    ASSERT_EQ(host->game.state.AppState, kAppPlaying);
    for (int c = 1; c <= Clients(); ++c) {
      Game& g = Client(c);
      ASSERT_TRUE(RunUntil([&] { return g.state.NetState == kNetStateTransferDone; }));
      StartJoinedGame(g);
      ASSERT_EQ(g.state.AppState, kAppPlaying);
      // Each client's seat is played there by a computer personality of its own.
      Player& mine = g.state.Players[c + 1];
      ASSERT_EQ(mine.PlayerKind, kKindHuman);
      mine.PlayerKind = kKindComputer;
      mine.PlayerPersonality =
          static_cast<std::int16_t>(1 + (GetParam().seed + c) % kNumPersonalities);
    }
  }

  void Join(Program& p, int slot) {
    p.game.state.NetRole = kNetClient;
    OpenNetworkWindow(p.game);
    ASSERT_TRUE(PressJoin(p.game, "localhost"));
    ASSERT_TRUE(RunUntil([&] {
      return p.game.state.NetState == kNetStateChoosing && p.game.network.lobby.ListReceived();
    }));
    PressSeat(p.game, slot, "Client" + std::to_string(slot));
    ASSERT_TRUE(RunUntil([&] { return p.game.network.lobby.MyClientIndex() == slot; }));
  }

  bool Playing() const {
    for (const auto& p : programs)
      if (p->game.state.AppState == kAppPlaying) return true;
    return false;
  }
  bool Quiet() {
    for (int c = 1; c <= kNetRows; ++c)
      if (!host->game.network.transport.MsgQ(c).Empty()) return false;
    for (int c = 1; c <= Clients(); ++c)
      if (!Client(c).network.transport.MsgQ(0).Empty()) return false;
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
  // Once the host's game is over its last news reaches every client within moments; a client still
  // playing well after that holds a player in the game that the host has out.
  constexpr int kMostTicks = 300000, kTicksAfterTheHost = 20000;
  int afterTheHost = 0;
  for (int i = 0; i < kMostTicks && Playing() && afterTheHost < kTicksAfterTheHost; ++i) {
    for (auto& p : programs) {
      p->platform.clockMs += 20;  // the game timer's pace
      if (!DebrisSettled(p->game)) ResetBalls(p->game);
      GameTimerTick(p->game);
    }
    TickAll();
    if (host->game.state.AppState != kAppPlaying) ++afterTheHost;
  }
  const GameState& s = host->game.state;
  std::string where;
  for (const auto& p : programs)
    where += " [" + std::to_string(p->game.state.Turn) + "/" + std::to_string(p->game.state.Phase) +
             " app " + std::to_string(p->game.state.AppState) + "]";
  ASSERT_FALSE(Playing()) << "round " << s.TurnCounter << where;
  const int winner = SoleSurvivor(s);
  ASSERT_NE(winner, 0);
  ASSERT_TRUE(RunUntil([&] { return Quiet(); }));
  for (int c = 1; c <= Clients(); ++c) {
    const Game& g = Client(c);
    EXPECT_EQ(SoleSurvivor(g.state), winner) << "client " << c;
    ExpectSameWorld(g, host->game, "client " + std::to_string(c));
  }
}

// Without the host's word on every port it drew, the clients of this game still see a player alive
// that the host has out, and wait on it for good.
INSTANTIATE_TEST_SUITE_P(Ports4, NetworkPortsGameTest,
                         ::testing::Values(
                             // Before every port drawn was told, this game split its copies.
                             PortsGame{"PlayersChooseHQsConquer1Seed3", 3, 1, 3, kConquerToVictor,
                                       kEventsFrequent, kHQChosenByPlayers},
                             // Every Conquer option, each with automatic HQs.
                             PortsGame{"Conquer1Seed1", 1, 1, 3, 1, kEventsFrequent, kHQAutomatic},
                             PortsGame{"Conquer2Seed1", 1, 1, 3, 2, kEventsFrequent, kHQAutomatic},
                             PortsGame{"Conquer3Seed1", 1, 1, 3, 3, kEventsFrequent, kHQAutomatic},
                             PortsGame{"Conquer4Seed1", 1, 1, 3, 4, kEventsFrequent, kHQAutomatic},
                             PortsGame{"Conquer5Seed1", 1, 1, 3, 5, kEventsFrequent,
                                       kHQAutomatic}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tumbra
