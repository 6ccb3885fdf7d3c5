/*
 * Builds a new picture of the network window from the lobby and the player table on each call and
 * keeps no state between calls. BuildLobbyWindow picks the boxes and buttons by role and network
 * state, then fills the seat rows once the list has come. BuildNetworkWindow adds the transfer's
 * progress to that result.
 */
#include "app/lobby_window.h"

#include "app/label_colors.h"

namespace tumbra {

std::string LobbyStatusText(LobbyStatus status) {
  switch (status) {
    case LobbyStatus::kNone: return "";
    case LobbyStatus::kWaitingForPlayers: return "Waiting for players to join...";
    case LobbyStatus::kEnterServer:
      return "Enter server name or TCP/IP address to connect to and click Join.";
    case LobbyStatus::kUnableToConnect: return "Unable to connect.  Check Hostname and try again.";
    case LobbyStatus::kEnterNameAndColor: return "Enter your name and click on an available color.";
    case LobbyStatus::kColorUnavailable: return "That color is unavailable.  Choose another.";
    case LobbyStatus::kNameRefused:
      return "That name cannot be used.  Choose another.";
    case LobbyStatus::kWaitForOthers: return "Please wait for others to join.";
    case LobbyStatus::kSendingGameData: return "Sending game data.  Please wait.";
    case LobbyStatus::kServerBuildingMap: return "The server is building the map.\nPlease wait.";
    case LobbyStatus::kReceivingData: return "Receiving data.  Please wait.";
  }
  // Reached by a value that no case names. Without a default label, a compiler can warn when a new
  // status has no text.
  return "";
}

std::string SeatStatusText(const NetLobby& lobby, int slot) {
  if (slot < 1 || slot > kNumSlots) return "";
  // The same kind reads differently on each side: a human is "Local" at the host but "Host" at a
  // client.
  const bool host = lobby.Role() == kNetHost;
  switch (lobby.State().Players[slot].PlayerKind) {
    case kKindHuman: return host ? "Local" : "Host";
    case kKindComputer: return "Computer";
    case kKindNetwork:
      if (!host) return "Taken";
      // Connection 0 means that nobody has taken this network seat yet.
      return lobby.ConnectionOfSlot(slot) == 0 ? "Waiting..." : "Joined";
    case kKindOpenNetworkSlot: return "Available";
    default: return "";
  }
}

LobbyWindowModel BuildLobbyWindow(const NetLobby& lobby) {
  LobbyWindowModel m;
  const GameState& s = lobby.State();
  const bool host = lobby.Role() == kNetHost;
  const std::int16_t netState = s.NetState;

  if (!host) {
    m.hostNameShown = netState == kNetStateIdle;
    m.joinShown = netState == kNetStateIdle;
    // Relies on the order of the state values: the name box stays through choosing, while the host
    // name and Join show only when idle. A host gets none of the three.
    m.playerNameShown = netState <= kNetStateChoosing;
  }
  m.cancelShown = lobby.CancelShown();
  m.joinEnabled = m.joinShown;
  m.cancelEnabled = m.cancelShown;
  m.statusText = LobbyStatusText(lobby.Status());

  // Until the list arrives the rows keep their hidden defaults, but the buttons and status text
  // above are already set.
  if (!lobby.ListReceived()) return m;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const Player& p = s.Players[slot];
    LobbySeatRow& row = m.rows[slot];
    if (p.PlayerKind == kKindInactive) continue;
    row.colorShown = true;
    row.statusShown = true;
    row.caption = p.PlayerName;
    const LabelColors colours = PlayerColors(s, slot);
    row.back = colours.back;
    row.fore = colours.fore;
    row.status = SeatStatusText(lobby, slot);
    const bool open = p.PlayerKind == kKindOpenNetworkSlot;
    row.pointer = !host && netState == kNetStateChoosing && open;
    // Taken seats are clickable too while the client chooses; only open ones get the pointer.
    row.clickable = !host && netState == kNetStateChoosing;
  }
  return m;
}

LobbyWindowModel BuildNetworkWindow(const NetLobby& lobby, const SetupTransfer& transfer) {
  LobbyWindowModel m = BuildLobbyWindow(lobby);
  m.progressShown = transfer.ProgressShown();
  m.progressPercent = transfer.ProgressPercent();
  return m;
}

}  // namespace tumbra
