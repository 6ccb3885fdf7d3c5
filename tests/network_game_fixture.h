// Whole programs for the network tests: a host and two clients, each a game object on the
// scripted desktop, joined over in-memory sockets and pumped by their network timers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/commands.h"
#include "app/game.h"
#include "app/lobby_window.h"
#include "app/network_window.h"
#include "app/new_game.h"
#include "app/startup.h"
#include "platform/scripted_network.h"
#include "platform/scripted_platform.h"
#include "storage_test_support.h"

namespace tumbra {
struct Program {
  testing::TempFolder folder;
  ScriptedPlatform platform;
  Game game{platform, 1};
};

class NetworkWindowTest : public ::testing::Test {
 protected:
  ScriptedNetwork sockets;
  Program host, alice, bob;

  void SetUp() override {
    for (Program* p : {&host, &alice, &bob}) {
      p->platform.network = &sockets;
      ASSERT_TRUE(Startup(p->game, p->folder.Root().string()));
      // Every program's waits let the others' timers run, as one desktop would.
      p->platform.onDoEvents = [this] { TickAll(); };
    }
    // The host plays slot 1, a computer slot 4, and keeps slots 2 and 3 for the network.
    auto& players = host.game.state.Players;
    players[2].PlayerKind = kKindNetwork;
    players[3].PlayerKind = kKindNetwork;
    players[4].PlayerKind = kKindComputer;
    players[5].PlayerKind = kKindInactive;
    players[6].PlayerKind = kKindInactive;
  }

  void TickAll() {
    for (Program* p : {&host, &alice, &bob}) {
      if (p->platform.TimerOf(TimerId::Net).enabled) NetTimerTick(p->game);
    }
  }
  // Runs the timers until `done` holds; false when it never does.
  bool RunUntil(const std::function<bool()>& done, int ticks = 2000) {
    for (int i = 0; i < ticks && !done(); ++i) TickAll();
    return done();
  }

  // A client opens the join window, connects and reaches the seat list.
  void Join(Program& p) {
    p.game.state.NetRole = kNetClient;
    OpenNetworkWindow(p.game);
    ASSERT_TRUE(PressJoin(p.game, "  localhost "));
    ASSERT_TRUE(RunUntil([&] { return p.game.state.NetState == kNetStateChoosing &&
                                      p.game.network.lobby.ListReceived(); }));
  }
  // Joins as Join does, keeping the connection's own end so a test can write raw bytes on it.
  Connection* JoinKeepingTheWire(Program& p) {
    p.game.state.NetRole = kNetClient;
    OpenNetworkWindow(p.game);
    std::unique_ptr<Connection> wire = sockets.Connect("localhost", p.game.state.NetPort);
    Connection* raw = wire.get();
    if (!p.game.network.lobby.Joined(std::move(wire))) return nullptr;
    if (!RunUntil([&] { return p.game.state.NetState == kNetStateChoosing &&
                               p.game.network.lobby.ListReceived(); }))
      return nullptr;
    return raw;
  }
  void TakeSeat(Program& p, int slot, const std::string& name) {
    PressSeat(p.game, slot, name);
    ASSERT_TRUE(RunUntil([&] { return p.game.network.lobby.MyClientIndex() == slot; }));
  }
  static std::string Seat(const Program& p, int slot) {
    return BuildLobbyWindow(p.game.network.lobby).rows[slot].status;
  }
  void OpenHostLobby() {
    host.game.state.NetRole = kNetHost;
    OpenNetworkWindow(host.game);
    ASSERT_EQ(host.game.state.NetState, kNetStateWaitingPlayers);
  }
};

// The host starts a new game; both clients get the whole start and begin with the same map.
class NetworkGameStartTest : public NetworkWindowTest {
 protected:
  int hostModals = 0;

  void PlayThroughLobbyAndTransfer() {
    host.platform.onModal = [&](WindowId id) {
      ASSERT_EQ(id, WindowId::Network);
      if (++hostModals == 1) {
        Join(alice);
        TakeSeat(alice, 2, "Alice");
        Join(bob);
        TakeSeat(bob, 3, "Bob");
        ASSERT_TRUE(RunUntil([&] { return !host.game.network.lobby.WindowShown(); }));
        return;
      }
      // The transfer: the window shows its progress until the last client has the map.
      EXPECT_TRUE(BuildNetworkWindow(host.game.network.lobby, host.game.network.transfer)
                      .progressShown);
      ASSERT_TRUE(RunUntil([&] { return host.game.state.NetState == kNetStateTransferDone; },
                           200000));
    };
    OnMenuCommand(host.game, MenuCommand::NewGameNewMap);
  }
};

}  // namespace tumbra
