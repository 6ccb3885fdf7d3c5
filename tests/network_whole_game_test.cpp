// Whole network games in one process: a host and five clients, each a game object on the
// scripted desktop, joined over in-memory sockets and played to a winner, and a rename made on
// one client reaching every other copy.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "app/commands.h"
#include "app/game.h"
#include "app/game_loop.h"
#include "app/lobby_window.h"
#include "app/network_window.h"
#include "app/new_game.h"
#include "app/rename_dialog.h"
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

constexpr int kClients = 5;

class NetworkWholeGameTest : public ::testing::Test {
 protected:
  ScriptedNetwork sockets;
  // The host, then the clients that sit at slots 2..6.
  std::array<Program, kClients + 1> programs;
  Program& host = programs[0];

  void SetUp() override {
    for (Program& p : programs) {
      p.platform.network = &sockets;
      ASSERT_TRUE(Startup(p.game, p.folder.Root().string()));
      // Every program's waits let the others' timers run, as one desktop would; explosions are
      // over as soon as they start.
      p.platform.onDoEvents = [this, &p] {
        if (!DebrisSettled(p.game)) ResetBalls(p.game);
        TickAll();
      };
    }
    GameState& s = host.game.state;
    s.Settings.Resolution = 1;  // a small world keeps the game short
    s.Settings.HQSelect = kHQAutomatic;
    s.Players[1].PlayerKind = kKindComputer;
    s.Players[1].PlayerPersonality = 4;
    for (int slot = 2; slot <= kNumSlots; ++slot) s.Players[slot].PlayerKind = kKindNetwork;
  }

  void TickAll() {
    for (Program& p : programs) {
      if (p.platform.TimerOf(TimerId::Net).enabled) NetTimerTick(p.game);
    }
  }
  bool RunUntil(const std::function<bool()>& done, int ticks = 200000) {
    for (int i = 0; i < ticks && !done(); ++i) TickAll();
    return done();
  }

  // "New Game, New Map" on the host; each client joins and takes its slot in the lobby, then
  // every client starts on the map it was sent.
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

  // Every queue, both ways, is empty: all that was sent has been taken.
  bool Quiet() {
    for (int c = 1; c <= kNetRows; ++c)
      if (!host.game.network.transport.MsgQ(c).Empty()) return false;
    for (int c = 1; c <= kClients; ++c)
      if (!programs[c].game.network.transport.MsgQ(0).Empty()) return false;
    return true;
  }

  void ExpectSameWorld(const Game& got, const Game& want, const std::string& who) {
    const Map& m = *want.map;
    for (int c = 1; c <= m.NumberOfCountries(); ++c) {
      ASSERT_EQ(got.map->Owner(c), m.Owner(c)) << who << " country " << c;
      ASSERT_EQ(got.map->TroopCount(c), m.TroopCount(c)) << who << " country " << c;
      ASSERT_EQ(got.map->CountryType(c), m.CountryType(c)) << who << " country " << c;
      ASSERT_EQ(got.map->CountryName(c), m.CountryName(c)) << who << " country " << c;
    }
    for (int w = 1; w <= m.NumberOfWaters(); ++w)
      ASSERT_EQ(got.map->WaterName(w), m.WaterName(w)) << who << " water " << w;
    for (int slot = 1; slot <= kNumSlots; ++slot)
      EXPECT_EQ(got.state.Players[slot].PlayerCountries, want.state.Players[slot].PlayerCountries)
          << who << " slot " << slot;
    EXPECT_EQ(got.stats.StatAttacked, want.stats.StatAttacked) << who;
    EXPECT_EQ(got.stats.StatOvertaken, want.stats.StatOvertaken) << who;
    EXPECT_EQ(got.stats.StatKilled, want.stats.StatKilled) << who;
  }
};

// Each client plays its own seat with a computer personality of its own, deciding on the client
// and sending its moves to the host, while the host plays slot 1: the game reaches its winner
// on every copy, and every copy ends with the host's world.
TEST_F(NetworkWholeGameTest, AHostAndFiveClientsPlayAGameToItsWinnerAndEndAlike) {
  StartTheGame();
  for (int c = 1; c <= kClients; ++c) {
    Player& mine = programs[c].game.state.Players[c + 1];
    ASSERT_EQ(mine.PlayerKind, kKindHuman);
    mine.PlayerKind = kKindComputer;
    mine.PlayerPersonality = static_cast<std::int16_t>(c + 1);  // Bully, Moose, ...
  }
  const auto playing = [&] {
    for (const Program& p : programs)
      if (p.game.state.AppState == kAppPlaying) return true;
    return false;
  };
  constexpr int kMostTicks = 400000;
  for (int i = 0; i < kMostTicks && playing(); ++i) {
    for (Program& p : programs) {
      p.platform.clockMs += 20;  // the game timer's pace
      GameTimerTick(p.game);
    }
    TickAll();
  }
  const GameState& s = host.game.state;
  ASSERT_FALSE(playing()) << "round " << s.TurnCounter << " turn " << s.Turn << "/" << s.Phase;
  const int winner = SoleSurvivor(s);
  ASSERT_NE(winner, 0);
  EXPECT_GT(s.TurnCounter, 1);
  ASSERT_TRUE(RunUntil([&] { return Quiet(); }));
  for (int c = 1; c <= kClients; ++c) {
    const Game& g = programs[c].game;
    EXPECT_EQ(SoleSurvivor(g.state), winner) << "client " << c;
    EXPECT_TRUE(g.platform.IsWindowOpen(WindowId::GameOver)) << "client " << c;
    ExpectSameWorld(g, host.game, "client " + std::to_string(c));
  }
  EXPECT_TRUE(host.platform.IsWindowOpen(WindowId::GameOver));
}

// A country and a lake renamed on one client take their new names on the host and on every
// other client; a name no copy could keep is refused before it leaves.
TEST_F(NetworkWholeGameTest, ARenameOnOneClientReachesEveryCopy) {
  StartTheGame();
  Game& renamer = programs[2].game;
  ASSERT_GE(renamer.map->NumberOfWaters(), 1);
  const std::int32_t lake = kWaterCodeBase + 1;
  for (const auto& [place, name] : {std::pair<std::int32_t, std::string>{1, "Freedonia"},
                                    std::pair<std::int32_t, std::string>{lake, "Lake Placid"}}) {
    RenameDialogModel d = OpenRenameDialog(renamer.state, *renamer.map, place);
    TypeNewName(d, name);
    ASSERT_TRUE(PressRenameOk(d, renamer));
  }
  RenameDialogModel bad = OpenRenameDialog(renamer.state, *renamer.map, 2);
  TypeNewName(bad, "Ruri$tania");
  EXPECT_FALSE(PressRenameOk(bad, renamer));
  ASSERT_TRUE(RunUntil([&] { return Quiet(); }));
  for (const Program& p : programs) {
    EXPECT_EQ(p.game.map->CountryName(1), "Freedonia");
    EXPECT_EQ(p.game.map->WaterName(1), "Lake Placid");
    EXPECT_EQ(p.game.map->CountryName(2), host.game.map->CountryName(2));
    EXPECT_NE(p.game.map->CountryName(2), "Ruri$tania");
  }
}

}  // namespace
}  // namespace tumbra
