// The network side of one program: the transport, the lobby, the host's listening socket and
// what the network window needs besides (the last host name typed, a revision for redrawing).
// The game holds one for its whole run, so the sequence numbers run on from game to game.
#pragma once

#include <memory>
#include <string>

#include "net/chat.h"
#include "net/lobby.h"
#include "net/net_dispatch.h"
#include "net/setup_transfer.h"
#include "net/transport.h"
#include "platform/network.h"

namespace tumbra {

struct Game;

// The network timer's interval: the pump runs as often as the system's timer allows.
constexpr int kNetPumpInterval = 1;

// What the lobby asks of the program, done with the game's sounds, message boxes and windows.
class GameLobbyEvents : public LobbyListener {
 public:
  explicit GameLobbyEvents(Game& g) : g_(g) {}
  void PlayFanfare(int color) override;
  void PlayError() override;
  void ShowNoServer() override;
  void PlayerLeft(int slot) override;
  void HideWindow() override;
  void LeftNetworkGame() override;

 private:
  Game& g_;
};

// What the set-up transfer asks of the program: a client takes on the host's resolution and
// then the received map.
class GameTransferEvents : public TransferListener {
 public:
  explicit GameTransferEvents(Game& g) : g_(g) {}
  Cells ApplyResolution(int resolution) override;
  void ShowMapTooLarge() override;
  void ShowMapRefused() override;
  void TakeMap(Map&& received) override;

 private:
  Game& g_;
};

struct NetworkSession {
  explicit NetworkSession(Game& g);

  // Takes on a kept session's state, all but the connections and the listening socket, which
  // the caller puts back (the fuzzing harnesses start their inputs in the middle of a game).
  void CopyStateFrom(const NetworkSession& kept);

  GameLobbyEvents events;
  NetTransport transport;
  NetLobby lobby;
  GameTransferEvents transferEvents;
  SetupTransfer transfer;
  GameSync sync;
  // What the pump feeds: every message to the part that owns it.
  NetDispatch dispatch;
  // The host's socket that takes connection requests, while its lobby is open.
  std::unique_ptr<Listener> listener;
  // Filled into the host-name box when the join window opens.
  std::string lastHostName;
  // "Join!" is waiting for the host to answer.
  bool connecting = false;
  // True while a pump tick runs, so a tick arriving during its message boxes is skipped.
  bool pumping = false;
  // The chat window's lines and box; it asks the lobby for the seat a client was granted.
  NetChat chat;
};

}  // namespace tumbra
