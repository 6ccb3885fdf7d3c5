// The network window on Qt with real sockets: the host's lobby shown modally while a client of
// our own joins over the loopback, and the ways the window ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/network_window.h"
#include "app/new_game.h"
#include "net/lobby.h"
#include "net/transport.h"
#include "window_fixture.h"

namespace tumbra {
namespace {

class NetworkWindowTest : public testing::WindowFixture {
 protected:
  void SetUp() override {
    StartWith("");
    auto& players = game.state.Players;
    players[2].PlayerKind = kKindNetwork;
    for (int s = 3; s <= kNumSlots; ++s) players[s].PlayerKind = kKindInactive;
    players[3].PlayerKind = kKindComputer;
    game.state.NetPort = 0;  // the system picks a free port
    // A lobby that never ends would hang the test: leave it after a while.
    QTimer::singleShot(20000, &window, [this] { LeaveNetworkGame(game); });
  }
  QWidget* LobbyWindow() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == "Network Game") return w;
    return nullptr;
  }
};

TEST_F(NetworkWindowTest, TheLastSeatTakenEndsTheLobbyAndTheGameGoesAhead) {
  // The joining program: a transport and lobby of its own on the same desktop.
  GameState clientState;
  NetTransport clientNet(kNetClient, &platform);
  NetLobby client(clientState, clientNet);
  client.OpenAsClient();
  std::unique_ptr<Connection> dialling;
  bool asked = false;
  QTimer clientTimer;
  QObject::connect(&clientTimer, &QTimer::timeout, [&] {
    if (!dialling && clientState.NetState == kNetStateIdle && game.network.listener) {
      dialling = platform.Network()->Connect("127.0.0.1", game.network.listener->Port());
    }
    if (dialling && dialling->State() == ConnectionState::kOpen) client.Joined(std::move(dialling));
    clientNet.PumpNetwork(client);
    if (!asked && clientState.NetState == kNetStateChoosing && client.ListReceived()) {
      asked = client.RequestColor(2, "Zed") == ColorRequest::kSent;
    }
  });
  clientTimer.start(1);

  ASSERT_TRUE(HostIfNeeded(game));
  EXPECT_EQ(game.state.NetRole, kNetHost);
  EXPECT_EQ(game.state.Players[2].PlayerName, "Zed");
  EXPECT_EQ(LobbyWindow(), nullptr);
  // The host stays: its client hears that the map is coming, not that the server left.
  QTest::qWait(300);
  EXPECT_EQ(clientState.NetState, kNetStateSeated);
  EXPECT_EQ(client.Status(), LobbyStatus::kServerBuildingMap);
  EXPECT_EQ(clientState.NetRole, kNetClient);
  LeaveNetworkGame(game);
}

TEST_F(NetworkWindowTest, EscapeInTheLobbyIsCancel) {
  QTimer::singleShot(100, &window, [this] {
    QWidget* lobby = LobbyWindow();
    ASSERT_NE(lobby, nullptr);
    QTest::keyClick(lobby, Qt::Key_Escape);
  });
  EXPECT_FALSE(HostIfNeeded(game));
  EXPECT_EQ(game.state.NetRole, kNetNone);
  EXPECT_EQ(game.state.NetState, kNetStateIdle);
  EXPECT_EQ(LobbyWindow(), nullptr);
}

}  // namespace
}  // namespace tumbra
