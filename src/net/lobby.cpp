/*
 * Seats the players of a network game before it starts, for host and client alike, and handles
 * leaving it. The host accepts a connection into a free row, greets it, sends the player list and
 * waits for a request naming a slot; once the last network slot is taken it closes the lobby and
 * tells every accepted row. The client follows the same exchange on row 0, with NetState deciding
 * which message is valid at each step. Return codes from the message handlers take effect in
 * ActOnReturnCode, which hides the window, fixes the player kinds or ends the network game.
 */
#include "net/lobby.h"

#include <array>
#include <optional>
#include <utility>

#include "rules/player_name.h"

namespace tumbra {

namespace {

// Rejects both special seat values of a row, 0 for free and 99 for seatless, so a seat that passes
// can index Players.
bool IsSlot(int slot) { return slot >= 1 && slot <= kNumSlots; }

}  // namespace

// The client tests a typed name with the same rule the host applies on arrival, so a bad name is
// caught before it is sent.
bool IsSendableName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxLobbyNameLength && !HasForbiddenNameChar(name);
}

NetLobby::NetLobby(GameState& state, NetTransport& net, LobbyListener* listener,
                   Platform* platform)
    : state_(state), net_(net), listener_(listener), platform_(platform) {}

void NetLobby::OpenAsHost() {
  net_.ResetNetwork();
  state_.NetRole = kNetHost;
  windowShown_ = true;
  cancelShown_ = true;
  lobbyClosed_ = false;
  listReceived_ = true;  // the host shows its own table
  pendingSlot_ = 0;
  myClientIndex_ = 0;
  SetUpColorList();
  status_ = LobbyStatus::kWaitingForPlayers;
  state_.NetState = kNetStateWaitingPlayers;
}

void NetLobby::OpenAsClient() {
  net_.ResetNetwork();
  // Row 0 is the client's link to its host, so a connection left there is closed before a new
  // server is entered.
  net_.CloseConnection(0);
  state_.NetRole = kNetClient;
  windowShown_ = true;
  cancelShown_ = true;
  lobbyClosed_ = false;
  listReceived_ = false;
  pendingSlot_ = 0;
  myClientIndex_ = 0;
  status_ = LobbyStatus::kEnterServer;
  state_.NetState = kNetStateIdle;
}

// Returns the row given to the client, or 0 when it is turned away; in that case the request is
// still owned here and is destroyed on return.
int NetLobby::AcceptClient(std::unique_ptr<Connection> request) {
  if (net_.Role() != kNetHost || state_.NetState != kNetStateWaitingPlayers || lobbyClosed_) {
    return 0;
  }
  if (!request || !request->IsOpen()) return 0;
  int row = 0;
  // The lowest free row wins: with rows 1 and 3 in use, the new client gets row 2.
  for (int c = 1; c <= kNetRows && row == 0; ++c) {
    if (net_.NetArray(c) == 0) row = c;
  }
  if (row == 0) return 0;  // six clients already: left unanswered
  net_.Attach(row, std::move(request));
  // The seatless mark makes the row count as occupied and includes it in broadcasts, while no slot
  // matches it. Its time to ask for a seat runs from here.
  net_.SetNetArray(row, kNoSeatYet);
  seatWaitSinceMs_[row] = NowMs();
  net_.SetDataArray(row, 0);
  // The greeting goes before the list, because a client still in kNetStateConnected discards a
  // player list; the greeting moves it to kNetStateChoosing.
  net_.QueueMessage(row, std::string(kWhoAreYouKeyword) + "," + std::to_string(row));
  net_.QueueMessage(row, std::string(kPlayerListKeyword) + "," + BuildPlayerList());
  return row;
}

bool NetLobby::Joined(std::unique_ptr<Connection> connection) {
  if (net_.Role() != kNetClient || state_.NetState != kNetStateIdle) return false;
  if (!connection || !connection->IsOpen()) {
    status_ = LobbyStatus::kUnableToConnect;
    return false;
  }
  net_.ResetNetwork();
  net_.Attach(0, std::move(connection));
  state_.NetState = kNetStateConnected;
  status_ = LobbyStatus::kEnterNameAndColor;
  return true;
}

// Only asks for the slot. The seat is held once the host's answer reaches ClientMessage, so kSent
// is not yet a success.
ColorRequest NetLobby::RequestColor(int slot, std::string_view typedName) {
  if (net_.Role() != kNetClient || state_.NetState != kNetStateChoosing || !IsSlot(slot)) {
    return ColorRequest::kNotChoosing;
  }
  // This checks the last list received, which may be out of date; the host decides again in
  // OnIWillBe.
  if (state_.Players[slot].PlayerKind != kKindOpenNetworkSlot) {
    if (listener_) listener_->PlayError();
    status_ = LobbyStatus::kColorUnavailable;
    return ColorRequest::kUnavailable;
  }
  // An empty entry falls back to the slot's current name, which must pass the same check.
  const std::string name =
      typedName.empty() ? state_.Players[slot].PlayerName : std::string(typedName);
  if (!IsSendableName(name)) {
    if (listener_) listener_->PlayError();
    status_ = LobbyStatus::kNameRefused;
    return ColorRequest::kNameRefused;
  }
  if (net_.QueueMessage(0, std::string(kIWillBeKeyword) + "," + std::to_string(slot) + "," +
                               name) != QueueResult::kQueued) {
    return ColorRequest::kNotChoosing;
  }
  // Remembered only after the message is queued, so that OnPlayerList can tell when a later list
  // means this request was refused.
  pendingSlot_ = slot;
  status_ = LobbyStatus::kEnterNameAndColor;
  return ColorRequest::kSent;
}

// Writes name, color and kind for each slot in order. With the keyword as field 1, slot s fills
// fields 3s-1 to 3s+1, so slot 2 is in fields 5, 6 and 7; OnPlayerList reads them by the same
// formula.
std::string NetLobby::BuildPlayerList() const {
  std::string list;
  for (int s = 1; s <= kNumSlots; ++s) {
    const Player& p = state_.Players[s];
    int kind = p.PlayerKind;
    // The host's own table keeps kKindNetwork whether or not a client sits there. The open kind
    // exists only in the list sent out, worked out from the rows.
    if (kind == kKindNetwork && ConnectionOfSlot(s) == 0) kind = kKindOpenNetworkSlot;
    if (s > 1) list += ',';
    list += p.PlayerName + "," + std::to_string(p.PlayerColor) + "," + std::to_string(kind);
  }
  return list;
}

void NetLobby::SendPlayerListToAll() {
  const std::string body = std::string(kPlayerListKeyword) + "," + BuildPlayerList();
  for (int c = 1; c <= kNetRows; ++c) {
    if (net_.NetArray(c) > 0) net_.QueueMessage(c, body);
  }
}

// Gives 0 both for a slot nobody holds and for a caller that is not the host.
int NetLobby::ConnectionOfSlot(int slot) const {
  if (net_.Role() != kNetHost || !IsSlot(slot)) return 0;
  for (int c = 1; c <= kNetRows; ++c) {
    if (net_.NetArray(c) == slot) return c;
  }
  return 0;
}

// Also true when the table has no network slot at all.
bool NetLobby::AllSeatsTaken() const {
  for (int s = 1; s <= kNumSlots; ++s) {
    if (state_.Players[s].PlayerKind == kKindNetwork && ConnectionOfSlot(s) == 0) return false;
  }
  return true;
}

void NetLobby::SetUpColorList() {
  if (listener_) listener_->ColorListChanged();
}

void NetLobby::LeaveNetworkGame() {
  if (net_.Role() == kNetClient && state_.AppState == kAppPlaying) {
    // Undoes the remote and human kinds that ActOnReturnCode gave the slots when the game began.
    for (int s = 1; s <= kNumSlots; ++s) state_.Players[s].PlayerKind = state_.SavedPlayerKind[s];
  }
  state_.StartingGame = true;
  windowShown_ = false;
  // DoEvents below can bring calls back in here. While this is set, OnMessage, OnGoodbye and
  // ActOnReturnCode return at once, so the teardown is not started twice.
  leaving_ = true;
  net_.BroadcastGoodbye();
  // The goodbyes need a moment to leave before the connections close.
  if (platform_) {
    // Thirty rounds of 20 ms give about 600 ms, with events still handled in between.
    for (int i = 0; i < 30; ++i) {
      platform_->DoEvents();
      platform_->Sleep(20);
    }
  }
  state_.StartingGame = false;
  // Must be cleared before the next call, which would otherwise return without closing anything.
  leaving_ = false;
  ActOnReturnCode(ReturnCode::kSeeYa);
}

// Works by elapsed time, so it has to be called repeatedly. A seatless row goes when its wait for
// a seat runs out or, after the lobby closes, when its queue is empty, its connection is lost or
// the notice time has passed.
void NetLobby::CloseSeatlessConnections() {
  if (net_.Role() != kNetHost || leaving_) return;
  const std::int64_t now = NowMs();
  for (int c = 1; c <= kNetRows; ++c) {
    if (net_.NetArray(c) != kNoSeatYet) continue;
    const bool told = lobbyClosed_ && (net_.MsgQ(c).Empty() || !net_.IsConnected(c) ||
                                       now - lobbyClosedAtMs_ >= kLobbyFullNoticeMs);
    const bool idle = now - seatWaitSinceMs_[c] >= kSeatRequestWaitMs;
    if (told || idle) CloseSeatless(c);
  }
}

void NetLobby::CloseSeatless(int connection) {
  net_.SendGoodbye(connection);
  net_.CloseConnection(connection);
  // From here AcceptClient can give the row to another client.
  net_.SetNetArray(connection, 0);
  net_.SetDataArray(connection, 0);
  net_.ClearQueue(connection);
}

// Acknowledges a message without acting on it, so that the sender counts it as taken and does not
// keep resending it.
ReturnCode NetLobby::Refuse(int connection, const NetMessage& message) {
  net_.SendAck(connection, message.seq);
  return ReturnCode::kNone;
}

ReturnCode NetLobby::OnMessage(int connection, const NetMessage& message) {
  // A message that arrives while leaving is not even acknowledged.
  if (leaving_) return ReturnCode::kNone;
  if (message.Keyword() == kBuhBumpKeyword) return Refuse(connection, message);  // ack only
  if (net_.Role() == kNetHost) return HostMessage(connection, message);
  if (net_.Role() == kNetClient) return ClientMessage(message);
  return ReturnCode::kNone;
}

ReturnCode NetLobby::HostMessage(int connection, const NetMessage& message) {
  if (message.Keyword() == kIWillBeKeyword) return OnIWillBe(connection, message);
  // Nothing else is for the host in the lobby.
  return Refuse(connection, message);
}

ReturnCode NetLobby::OnIWillBe(int connection, const NetMessage& message) {
  const std::int16_t seat = net_.NetArray(connection);
  // A client that has its seat already: its second click is taken and ignored.
  if (seat != kNoSeatYet) return Refuse(connection, message);
  if (state_.NetState != kNetStateWaitingPlayers || lobbyClosed_) {
    return Refuse(connection, message);
  }
  // Field 1 is the keyword, so a request for slot 3 by Ann has 3 in field 2, Ann in field 3 and
  // exactly three fields.
  const std::optional<std::int32_t> slot = message.NumberField(2, 1, kNumSlots);
  const std::string name = message.Field(3);
  if (message.FieldCount() != 3 || !slot || !IsSendableName(name)) {
    return Refuse(connection, message);
  }
  if (state_.Players[*slot].PlayerKind != kKindNetwork || ConnectionOfSlot(*slot) != 0) {
    // Taken a moment before, or never a network seat: the client chooses again from a fresh list,
    // with its full time to do so.
    seatWaitSinceMs_[connection] = NowMs();
    net_.SendAck(connection, message.seq);
    net_.QueueMessage(connection, std::string(kPlayerListKeyword) + "," + BuildPlayerList());
    return ReturnCode::kNone;
  }

  // The seat is recorded before anything is built from it: BuildPlayerList and AllSeatsTaken both
  // look the slot up through the rows.
  net_.SetNetArray(connection, static_cast<std::int16_t>(*slot));
  state_.Players[*slot].PlayerName = name;
  net_.SendAck(connection, message.seq);
  // Queued ahead of the new list. The client would otherwise see its requested slot no longer open
  // while the request is pending, and take that for a refusal.
  net_.QueueMessage(connection, std::string(kHangOnKeyword) + "," + std::to_string(*slot));
  SendPlayerListToAll();
  SetUpColorList();
  if (!AllSeatsTaken()) return ReturnCode::kNone;

  status_ = LobbyStatus::kSendingGameData;
  cancelShown_ = false;
  lobbyClosed_ = true;
  // Starts the notice period after which CloseSeatlessConnections drops clients that found no
  // seat.
  lobbyClosedAtMs_ = NowMs();
  // Every accepted connection hears it, seated or not.
  for (int c = 1; c <= kNetRows; ++c) {
    if (net_.NetArray(c) > 0) net_.QueueMessage(c, kReticulatingSplinesKeyword);
  }
  return ReturnCode::kHangOn;
}

ReturnCode NetLobby::ClientMessage(const NetMessage& message) {
  const std::string keyword = message.Keyword();
  const std::int16_t netState = state_.NetState;
  const bool inLobby = netState == kNetStateChoosing || netState == kNetStateSeated;

  if (keyword == kWhoAreYouKeyword) {
    // Valid once per connection, as the state moves on below. The row number is checked for range
    // but not kept.
    if (netState != kNetStateConnected || message.FieldCount() != 2 ||
        !message.NumberField(2, 1, kNetRows)) {
      return Refuse(0, message);
    }
    state_.NetState = kNetStateChoosing;
    net_.SendAck(0, message.seq);
    return ReturnCode::kNone;
  }
  if (keyword == kPlayerListKeyword) {
    if (!inLobby) return Refuse(0, message);
    // The list is acknowledged even if OnPlayerList rejects its content, in which case the old
    // table stays.
    OnPlayerList(message);
    net_.SendAck(0, message.seq);
    return ReturnCode::kNone;
  }
  if (keyword == kHangOnKeyword) {
    const std::optional<std::int32_t> slot = message.NumberField(2, 1, kNumSlots);
    if (netState != kNetStateChoosing || message.FieldCount() != 2 || !slot) {
      return Refuse(0, message);
    }
    myClientIndex_ = *slot;
    // Cleared so that the list following this message, which shows the slot as taken, is not read
    // as a refusal.
    pendingSlot_ = 0;
    if (listener_) listener_->PlayFanfare(state_.Players[*slot].PlayerColor);
    state_.NetState = kNetStateSeated;
    net_.SendAck(0, message.seq);
    status_ = LobbyStatus::kWaitForOthers;
    SetUpColorList();
    return ReturnCode::kNone;
  }
  if (keyword == kReticulatingSplinesKeyword) {
    // A client still choosing gets this too, when others took the last seats; NetState is left as
    // it was.
    if (!inLobby || message.FieldCount() != 1) return Refuse(0, message);
    net_.SendAck(0, message.seq);
    cancelShown_ = false;
    lobbyClosed_ = true;
    status_ = LobbyStatus::kServerBuildingMap;
    SetUpColorList();
    return ReturnCode::kNone;
  }
  return Refuse(0, message);
}

void NetLobby::OnPlayerList(const NetMessage& message) {
  if (message.FieldCount() != kPlayerListFields) return;
  // The whole list is checked before any of it is taken.
  std::array<Player, kNumSlots + 1> read = state_.Players;
  for (int s = 1; s <= kNumSlots; ++s) {
    const std::string name = message.Field(3 * s - 1);
    const std::optional<std::int32_t> color = message.NumberField(3 * s, 1, kNumColors);
    const std::optional<std::int32_t> kind =
        message.NumberField(3 * s + 1, kKindInactive, kKindOpenNetworkSlot);
    // Unlike a request, a list may contain an empty name.
    if (!color || !kind || name.size() > kMaxLobbyNameLength || HasForbiddenNameChar(name)) {
      return;
    }
    read[s].PlayerName = name;
    read[s].PlayerColor = static_cast<std::int16_t>(*color);
    read[s].PlayerKind = static_cast<std::int16_t>(*kind);
  }
  state_.Players = read;
  listReceived_ = true;
  // A seat asked for that is gone, with no "HangOn" before this list: the host refused it.
  if (pendingSlot_ != 0 && state_.NetState == kNetStateChoosing &&
      state_.Players[pendingSlot_].PlayerKind != kKindOpenNetworkSlot) {
    pendingSlot_ = 0;
    status_ = LobbyStatus::kColorUnavailable;
    if (listener_) listener_->PlayError();
  }
  SetUpColorList();
}

void NetLobby::OnChat(int /*connection*/, int /*sender*/, const std::string& /*text*/) {
  // The chat window comes with the game; the lobby has none.
}

ReturnCode NetLobby::OnGoodbye(int connection) {
  if (leaving_) return ReturnCode::kNone;
  if (net_.Role() == kNetClient) {
    // Once the host has welcomed us there is nothing to go on with without it.
    const std::int16_t s = state_.NetState;
    if (state_.AppState == kAppPlaying || s == kNetStateConnected || s == kNetStateChoosing ||
        s == kNetStateSeated || s == kNetStateReceiving) {
      if (listener_) listener_->ShowNoServer();
      return ReturnCode::kSeeYa;
    }
    return ReturnCode::kNone;
  }
  if (net_.Role() != kNetHost) return ReturnCode::kNone;
  const std::int16_t seat = net_.NetArray(connection);
  // A row already freed has seat 0, so a second report of the same loss changes nothing.
  if (seat <= 0) return ReturnCode::kNone;
  net_.CloseConnection(connection);
  // Freed before the list is sent below, so that the slot is shown as open and the departed client
  // is skipped. The local copy of the seat still tells which slot it was.
  net_.SetNetArray(connection, 0);
  // A seatless client lost after the lobby closed fits neither branch, and only its row is cleaned
  // up.
  if (IsSlot(seat) && (state_.AppState == kAppPlaying || lobbyClosed_)) {
    // Past the lobby the game goes on: the seat plays on as a computer. Everybody hears of it
    // while the game is being set up or played, not once it is over.
    state_.Players[seat].PlayerKind = kKindComputer;
    state_.Players[seat].PlayerPersonality = 1;
    const bool gameOver =
        state_.AppState != kAppPlaying && state_.NetState == kNetStateTransferDone;
    if (!gameOver && listener_) listener_->PlayerLeft(seat);
  } else if (!lobbyClosed_ && state_.AppState != kAppPlaying) {
    // Its seat, if it had one, is open again for everybody still choosing.
    SetUpColorList();
    SendPlayerListToAll();
  }
  net_.SetDataArray(connection, 0);
  net_.ClearQueue(connection);
  return ReturnCode::kNone;
}

// Carries out what a handler's return code asks for. kSeeYa ends the network game, kHangOn hides
// the window for the set-up, and kStickAForkInMe settles who plays each slot.
void NetLobby::ActOnReturnCode(ReturnCode code) {
  if (leaving_) return;
  switch (code) {
    case ReturnCode::kSeeYa:
      if (net_.Role() == kNetHost) {
        for (int c = 1; c <= kNetRows; ++c) net_.CloseConnection(c);
      }
      net_.ResetNetwork();
      net_.CloseConnection(0);
      state_.NetState = kNetStateIdle;
      state_.NetRole = kNetNone;
      state_.AppState = kAppRebuildTitle;
      windowShown_ = false;
      pendingSlot_ = 0;
      myClientIndex_ = 0;
      if (listener_) listener_->LeftNetworkGame();
      return;
    case ReturnCode::kHangOn:
      if (state_.NetRole == kNetHost || state_.NetRole == kNetClient) {
        windowShown_ = false;
        if (listener_) listener_->HideWindow();
      }
      return;
    case ReturnCode::kStickAForkInMe:
      // Saved before the client rewrites the kinds, since LeaveNetworkGame restores from this
      // copy.
      for (int s = 1; s <= kNumSlots; ++s) state_.SavedPlayerKind[s] = state_.Players[s].PlayerKind;
      if (net_.Role() == kNetClient) {
        for (int s = 1; s <= kNumSlots; ++s) {
          // On a client whose slot is 3, the other active slots become remote and slot 3 becomes
          // human; inactive ones are untouched. The own slot is set after the loop, which would
          // otherwise overwrite it.
          if (state_.Players[s].PlayerKind > 0) state_.Players[s].PlayerKind = kKindRemote;
        }
        if (IsSlot(myClientIndex_)) state_.Players[myClientIndex_].PlayerKind = kKindHuman;
      }
      windowShown_ = false;
      if (listener_) listener_->HideWindow();
      return;
    case ReturnCode::kNone:
    case ReturnCode::kGimmeAnotherChance:
      return;
  }
}

// Copies the lobby's own values but not the references and pointers to the state, transport,
// listener and platform, which stay those of this object. A new state member has to be added here
// as well.
void NetLobby::CopyStateFrom(const NetLobby& kept) {
  status_ = kept.status_;
  cancelShown_ = kept.cancelShown_;
  listReceived_ = kept.listReceived_;
  lobbyClosed_ = kept.lobbyClosed_;
  windowShown_ = kept.windowShown_;
  pendingSlot_ = kept.pendingSlot_;
  myClientIndex_ = kept.myClientIndex_;
  leaving_ = kept.leaving_;
  seatWaitSinceMs_ = kept.seatWaitSinceMs_;
  lobbyClosedAtMs_ = kept.lobbyClosedAtMs_;
}

}  // namespace tumbra
