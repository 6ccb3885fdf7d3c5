// The network window's lobby without its window: the seat rows with their colours and status
// texts, the boxes and buttons that show, and the status line, all read from the lobby and the
// player table. The Qt window shows this and reports clicks back to the lobby.
#pragma once

#include <array>
#include <string>

#include "base/colors.h"
#include "net/lobby.h"
#include "net/setup_transfer.h"
#include "rules/game_state.h"

namespace tumbra {

struct LobbySeatRow {
  bool colorShown = false;
  bool statusShown = false;
  std::string caption;  // the slot's PlayerName
  Rgb back = kWindowBackground;
  Rgb fore = kBlack;
  std::string status;   // "Local", "Host", "Computer", "Waiting...", "Joined", "Taken", "Available"
  // The pointer drawn beside an open seat while the client chooses.
  bool pointer = false;
  // A click on the colour asks for the seat.
  bool clickable = false;
};

struct LobbyWindowModel {
  std::string hostNameCaption = "Hostname:";
  std::string playerNameCaption = "Player Name:";
  std::string joinCaption = "Join!";
  std::string cancelCaption = "Cancel";
  bool hostNameShown = false;  // the box and its label
  bool playerNameShown = false;
  bool joinShown = false;
  bool cancelShown = false;
  // Shown buttons are enabled; a hidden one cannot be pressed.
  bool joinEnabled = false;
  bool cancelEnabled = false;
  bool progressShown = false;  // the set-up transfer's bar, never in the lobby
  int progressPercent = 0;
  // Two centred lines; a line break separates them.
  std::string statusText;
  std::array<LobbySeatRow, kNumSlots + 1> rows{};  // 1..6
  // The rows stand 24 pixels apart; the pointer's top for a row.
  static int PointerTop(int slot) { return 24 * slot - 11; }
};

// The status line's text for a lobby status.
std::string LobbyStatusText(LobbyStatus status);
// The status label of one slot in this program's role (SetUpColorList).
std::string SeatStatusText(const NetLobby& lobby, int slot);

LobbyWindowModel BuildLobbyWindow(const NetLobby& lobby);
// The lobby with the set-up transfer's progress bar.
LobbyWindowModel BuildNetworkWindow(const NetLobby& lobby, const SetupTransfer& transfer);

}  // namespace tumbra
