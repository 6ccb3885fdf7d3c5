/*
 * Runs a network game from its window and its timer. OpenNetworkWindow takes the role from the
 * game state, starts the timer and, for a host, the listener; from then on NetTimerTick hands new
 * connections to the lobby and arriving messages to the dispatcher. Joining, sending the game and
 * leaving can let other events run before they return, so the role is read again after such waits.
 */
#include "app/network_window.h"

#include <memory>
#include <utility>

#include "app/game.h"
#include "app/network_session.h"

namespace tumbra {

namespace {

// The host's socket error: the same box a broken connection shows, then the game is left.
void ReportListenFailure(Game& g, const std::string& error) {
  g.platform.ShowMessage("A network error occurred:\r\n\r\n0 - " + error, "Tumbra",
                         MessageButtons::Ok, MessageIcon::None);
  LeaveNetworkGame(g);
}

// A text of blanks alone gives an empty string, which PressJoin treats as no host. In "  myhost "
// first is 2 and last is 7, so six characters are kept.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

// NetRole must be set before the call, since it decides between joining and hosting.
void OpenNetworkWindow(Game& g) {
  NetworkSession& n = g.network;
  const auto role = static_cast<NetRoleValue>(g.state.NetRole);
  n.listener.reset();
  n.connecting = false;
  n.transport.SetRole(role);
  n.transport.SetAckTimeout(g.state.AckTimeout);
  g.platform.SetTimer(TimerId::Net, kNetPumpInterval, true);
  if (role == kNetClient) {
    n.lobby.OpenAsClient();
    return;
  }
  n.lobby.OpenAsHost();
  NetworkService* sockets = g.platform.Network();
  if (sockets == nullptr) {
    ReportListenFailure(g, "This desktop has no network.");
    return;
  }
  n.listener = sockets->Listen(g.state.NetPort);
  // Listen can fail by returning nothing or by returning a listener that is not listening; only
  // the second has an error text of its own.
  if (!n.listener || !n.listener->IsListening()) {
    ReportListenFailure(g, n.listener ? n.listener->ErrorText() : "The port cannot be used.");
  }
}

bool PressJoin(Game& g, const std::string& hostName) {
  NetworkSession& n = g.network;
  // The connecting flag turns away a second click delivered by DoEvents while the first is still
  // waiting.
  if (g.state.NetRole != kNetClient || g.state.NetState != kNetStateIdle || n.connecting) {
    return false;
  }
  const std::string host = Trimmed(hostName);
  NetworkService* sockets = g.platform.Network();
  // Stays null for a blank name or a desktop without a network; the lobby's Joined is still called
  // with it and decides the result.
  std::unique_ptr<Connection> connection;
  if (!host.empty() && sockets != nullptr) {
    n.transport.ResetNetwork();
    n.transport.CloseConnection(0);
    connection = sockets->Connect(host, g.state.NetPort);
    n.connecting = true;
    // The window stays live while the host answers; Cancel may leave meanwhile.
    const std::int64_t until = g.platform.NowMs() + kConnectWaitMs;
    while (connection->State() == ConnectionState::kConnecting && g.platform.NowMs() < until &&
           g.state.NetRole == kNetClient && !g.platform.QuitRequested()) {
      g.platform.DoEvents();
      g.platform.Sleep(1);
    }
    // Cleared before the role test, so leaving during the wait does not block a later attempt.
    n.connecting = false;
    if (g.state.NetRole != kNetClient) return false;  // left while waiting
  }
  if (!n.lobby.Joined(std::move(connection))) return false;
  // Kept as typed, blanks included, and only after the join succeeded.
  n.lastHostName = hostName;
  return true;
}

void PressSeat(Game& g, int slot, const std::string& typedName) {
  g.network.lobby.RequestColor(slot, typedName);
}

void LeaveNetworkGame(Game& g) {
  if (g.state.NetRole == kNetNone) return;
  using C = MenuCommand;
  // Disabled first, so these commands cannot be picked while the lobby waits for the goodbye to go
  // out.
  for (C c : {C::NewGameNewMap, C::JoinNetworkGame, C::NewGameSameMap, C::NewGameLoadMap,
              C::LoadSavedGame, C::GetOptionsFromMapFile})
    g.window.Item(c).enabled = false;
  g.window.Touch();
  g.platform.CloseWindow(WindowId::Network);
  g.platform.CloseWindow(WindowId::Chat);
  // The lobby says goodbye, waits for it to leave and ends the role (LeftNetworkGame).
  g.network.lobby.LeaveNetworkGame();
}

void SendGameToClients(Game& g) {
  if (g.state.NetRole != kNetHost) return;
  NetworkSession& n = g.network;
  g.state.AppState = kAppWindowHolds;
  n.transfer.SendOptionsToAll(*g.map);
  // The window is shown only if the transfer is still under way when SendOptionsToAll returns.
  if (g.state.NetState == kNetStateSending) {
    n.lobby.ReopenWindow();
    g.platform.ShowWindow(WindowId::Network, true);
  }
  // Left meanwhile (Cancel is hidden, but the program may be closed): no game to play.
  if (g.state.NetRole == kNetNone) return;
  g.state.AppState = kAppPlaying;
}

bool HostHeardThisTurn(Game& g) {
  GameState& s = g.state;
  if (s.NetRole != kNetClient || s.Flags.HostHeard) return true;
  // If the last arrival was at 1000 ms, a call at 1250 returns false and one at 1300 returns true.
  // The flag then holds the answer, so later messages do not delay the player again.
  if (g.platform.NowMs() - g.network.transport.LastArrivalMs() < kHostQuietMs) return false;
  s.Flags.HostHeard = true;
  return true;
}

void NetTimerTick(Game& g) {
  NetworkSession& n = g.network;
  if (n.pumping || n.transport.Role() == kNetNone) return;
  n.pumping = true;
  if (n.listener) {
    // A request the lobby does not take (not in the lobby, six clients) is closed again.
    while (std::unique_ptr<Connection> request = n.listener->Accept()) {
      n.lobby.AcceptClient(std::move(request));
    }
  }
  n.lobby.CloseSeatlessConnections();
  n.transport.PumpNetwork(n.dispatch);
  // A return added between setting and clearing this flag must clear it too, or every later tick
  // would be skipped.
  n.pumping = false;
}

}  // namespace tumbra
