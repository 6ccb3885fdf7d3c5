// The network lobby, for the host and for a client: from a client's arrival until every network
// seat is taken and the host says "ReticulatingSplines", and the ways of leaving. It is the
// handler the transport's pump calls while the network window is in the lobby.
//
// Everything a peer sends is checked before it touches the player table: the field count, every
// number's range, this program's role and NetState. A message that fails is acknowledged and
// dropped, so the sender does not offer it again for ever and the lobby stays as it was.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/net_handler.h"
#include "net/transport.h"
#include "platform/connection.h"
#include "platform/platform.h"
#include "rules/game_state.h"

namespace tumbra {

constexpr const char* kWhoAreYouKeyword = "WhoAreYou";
constexpr const char* kPlayerListKeyword = "PlayerList";
constexpr const char* kIWillBeKeyword = "IWillBe";
constexpr const char* kHangOnKeyword = "HangOn";
constexpr const char* kReticulatingSplinesKeyword = "ReticulatingSplines";
constexpr const char* kBuhBumpKeyword = "BuhBump";

// "PlayerList" carries three fields per slot after its keyword.
constexpr int kPlayerListFields = 1 + 3 * kNumSlots;
// NetArray of a client accepted by the host that has not chosen a seat yet.
constexpr std::int16_t kNoSeatYet = 99;
// A joining name becomes a player name like any other (panels, files), so it keeps their length.
constexpr std::size_t kMaxLobbyNameLength = kMaxPlayerNameLength;

// Host: a connection that has not asked for a seat this long after it came (or after its last
// request was turned down) is closed, so connections that never choose cannot fill every row.
// A person reading the seat list and typing a name takes far less.
constexpr std::int64_t kSeatRequestWaitMs = 120000;
// Host: once the lobby is full, a connection without a seat is told so ("ReticulatingSplines")
// and closed when that has been acknowledged, or this long after the lobby filled.
constexpr std::int64_t kLobbyFullNoticeMs = 10000;

constexpr const char* kNoServerText =
    "The server has left the network.  Tumbra cannot continue as a client.";
constexpr const char* kNoServerTitle = "No Server";

// NetState values the lobby uses.
enum NetStateValue : std::int16_t {
  kNetStateIdle = 0,           // client not connected yet; both roles after leaving
  kNetStateWaitingPlayers = 1, // host: waiting for players to join
  kNetStateConnected = 2,      // client: connected, waiting for the host's welcome
  kNetStateChoosing = 3,       // client: choosing a colour
  kNetStateSeated = 4,         // client: seat granted, waiting for the others
  kNetStateSending = 5,        // host: sending the game data
  kNetStateReceiving = 6,      // client: receiving the game data
  kNetStateTransferDone = 7,
};

// What the status line says; the window model turns it into text.
enum class LobbyStatus {
  kNone,
  kWaitingForPlayers,
  kEnterServer,
  kUnableToConnect,
  kEnterNameAndColor,
  kColorUnavailable,
  kNameRefused,
  kWaitForOthers,
  kSendingGameData,
  kServerBuildingMap,
  kReceivingData,
};

// What the lobby asks of the program around it: sounds, the message box, the window.
class LobbyListener {
 public:
  virtual ~LobbyListener() = default;
  // The seat list changed (SetUpColorList).
  virtual void ColorListChanged() {}
  virtual void PlayFanfare(int /*color*/) {}
  virtual void PlayError() {}
  // The host has gone: the "No Server" message box.
  virtual void ShowNoServer() {}
  // "HangOn" or "StickAForkInMe": the modal display ends, the caller reads NetState.
  virtual void HideWindow() {}
  // The network game was left: menus for no game, the network window closes.
  virtual void LeftNetworkGame() {}
  // Host: the player of `slot` left a game that goes on; a computer plays the seat from now.
  virtual void PlayerLeft(int /*slot*/) {}
};

enum class ColorRequest {
  kSent,         // "IWillBe" is on its way to the host
  kUnavailable,  // not an open seat: refused here
  kNameRefused,  // the name holds a delimiter, a control character or is too long
  kNotChoosing,  // not a client choosing a colour
};

// True when a joining player's name can travel and be kept: not empty, at most
// kMaxLobbyNameLength characters, and none of the characters no player name may hold ("$", "%",
// "@", ",", a quote or a control character).
bool IsSendableName(std::string_view name);

class NetLobby : public NetHandler {
 public:
  // With a platform, leaving waits about 0.6 s for the goodbyes to get out.
  NetLobby(GameState& state, NetTransport& net, LobbyListener* listener = nullptr,
           Platform* platform = nullptr);

  // Opening the network window in this program's role (the transport's role).
  void OpenAsHost();
  void OpenAsClient();

  // Host: a connection request. Taken only in the lobby and while a row is free; the client
  // gets "WhoAreYou" and the seat list. Returns the connection number, or 0 when refused.
  int AcceptClient(std::unique_ptr<Connection> request);
  // Client: the outcome of connecting to the host ("Join!"); a null or closed connection
  // means it failed. True when connected.
  bool Joined(std::unique_ptr<Connection> connection);
  // Client: a click on seat `slot`, with the typed name (empty: the seat's caption).
  ColorRequest RequestColor(int slot, std::string_view typedName);

  // Host: the seat list as sent, 18 fields.
  std::string BuildPlayerList() const;
  void SendPlayerListToAll();
  // Host: the connection whose NetArray is the slot, or 0.
  int ConnectionOfSlot(int slot) const;
  // Host: true once every network seat has a connection.
  bool AllSeatsTaken() const;

  // "Cancel", or the program leaving a network game.
  void LeaveNetworkGame();

  // Host, on every tick of the network timer: closes, with a goodbye, each connection that holds
  // no seat and will not get one: one that has not asked for a seat within kSeatRequestWaitMs,
  // and, once the lobby is full, every one without a seat as soon as it has taken the news.
  void CloseSeatlessConnections();

  // NetHandler.
  ReturnCode OnMessage(int connection, const NetMessage& message) override;
  void OnChat(int connection, int sender, const std::string& text) override;
  ReturnCode OnGoodbye(int connection) override;  // ConnectionLost
  void ActOnReturnCode(ReturnCode code) override;

  // Takes on a kept lobby's state (a program put back to a moment kept earlier).
  void CopyStateFrom(const NetLobby& kept);

  // The set-up transfer goes on in the same window.
  void SetStatus(LobbyStatus status) { status_ = status; }
  // Host: the window shows again for the transfer.
  void ReopenWindow() { windowShown_ = true; }

  // What the window shows beyond the player table.
  LobbyStatus Status() const { return status_; }
  bool CancelShown() const { return cancelShown_; }
  // A client has its seat list (its rows are hidden until then).
  bool ListReceived() const { return listReceived_; }
  // The host has said "ReticulatingSplines": no more joining or choosing.
  bool LobbyClosed() const { return lobbyClosed_; }
  bool WindowShown() const { return windowShown_; }
  // Client: the seat asked for and not answered yet, or 0.
  int PendingSlot() const { return pendingSlot_; }
  // Client: its own slot once granted ("HangOn"), else 0.
  int MyClientIndex() const { return myClientIndex_; }
  const GameState& State() const { return state_; }
  NetRoleValue Role() const { return net_.Role(); }

 private:
  ReturnCode HostMessage(int connection, const NetMessage& message);
  ReturnCode ClientMessage(const NetMessage& message);
  ReturnCode OnIWillBe(int connection, const NetMessage& message);
  void OnPlayerList(const NetMessage& message);
  // Acknowledges a message and takes nothing from it.
  ReturnCode Refuse(int connection, const NetMessage& message);
  void SetUpColorList();
  std::int64_t NowMs() const { return platform_ ? platform_->NowMs() : 0; }
  // Host: a goodbye to a connection without a seat, and its row freed.
  void CloseSeatless(int connection);

  GameState& state_;
  NetTransport& net_;
  LobbyListener* listener_;
  Platform* platform_;

  LobbyStatus status_ = LobbyStatus::kNone;
  bool cancelShown_ = true;
  bool listReceived_ = false;
  bool lobbyClosed_ = false;
  bool windowShown_ = false;
  int pendingSlot_ = 0;
  int myClientIndex_ = 0;
  // Between our goodbye and closing: nothing that still arrives is acted on.
  bool leaving_ = false;
  // Host: per connection, since when it has been waiting to ask for a seat; and when the lobby
  // filled.
  std::array<std::int64_t, kNetRows + 1> seatWaitSinceMs_{};
  std::int64_t lobbyClosedAtMs_ = 0;
};

}  // namespace tumbra
