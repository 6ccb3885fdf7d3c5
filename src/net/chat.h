// The chat room of a network game: the twelve lines the chat window shows, its typing box, and
// the chat lines that travel as unsequenced frames. The host relays every line to the others;
// each program decides itself whether a private line ("/3 hello") is meant for it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/colors.h"
#include "net/transport.h"
#include "rules/game_state.h"

namespace tumbra {

constexpr int kChatRows = 12;
constexpr const char* kChatHostName = "Host";
constexpr const char* kJoinedChatText = "/me has joined Tumbra chat.";
constexpr const char* kLeftChatText = "/me has left Tumbra chat.";
// What a "/me" line or a private line shows when nothing follows its command.
constexpr const char* kChatNothingSaid = "...";
// A private line meant for this player.
constexpr Rgb kChatPrivateColor{255, 0, 0};

// The sender of a row that holds no line.
constexpr int kNoChatSender = -1;

// One line of the window: a name cell and a text cell, each with its own colours.
struct ChatRow {
  // Who said it: a slot, or 0 for the host speaking for no single player.
  int sender = kNoChatSender;
  std::string name;
  std::string text;
  Rgb nameBack = kWindowBackground;
  Rgb nameFore = kBlack;
  Rgb textBack = kWindowBackground;
  Rgb textFore = kBlack;
  bool bold = false;
  friend bool operator==(const ChatRow&, const ChatRow&) = default;
};

enum class ChatSendResult {
  kNothing,       // no network game, or nothing typed
  kSent,          // sent (and echoed when it is for everybody or a valid private target)
  kCannotTravel,  // holds "$", "%" or "@", or is too long for a frame: kept in the box
};

// True when a chat text fits into a chat frame and its fields unchanged.
bool ChatTextCanTravel(std::string_view text);

// What every copy says when a player leaves a game that goes on: "NAME left; a computer plays
// on.". The host says it in its chat, as the host, to every client.
std::string PlayerLeftText(std::string_view name);
// The slot whose player such a line names, among the active ones, or 0 when the line is not one.
int PlayerLeftSlot(const GameState& state, std::string_view line);

class NetChat {
 public:
  // `myClientIndex` tells the seat a client has been granted, 0 before that and on the host.
  NetChat(const GameState& state, NetTransport& net, std::function<int()> myClientIndex);

  // Row 1 (the oldest line) first.
  const std::array<ChatRow, kChatRows>& Rows() const { return rows_; }
  // Grows whenever a row changes, so a window redraws only then.
  std::uint64_t RowsRevision() const { return rowsRevision_; }

  // The typing box. The window writes what the player types; the chat itself writes it only
  // when it empties it or puts an announcement in, and then BoxRevision grows.
  const std::string& Box() const { return box_; }
  void SetBox(std::string text) { box_ = std::move(text); }
  std::uint64_t BoxRevision() const { return boxRevision_; }

  // A new window: every row and the box empty.
  void Clear();
  // Takes on a kept chat's rows and box (a program put back to a moment kept earlier).
  void CopyStateFrom(const NetChat& kept) {
    rows_ = kept.rows_;
    rowsRevision_ = kept.rowsRevision_;
    box_ = kept.box_;
    boxRevision_ = kept.boxRevision_;
  }

  // The "Send" button: sends the box's text; the box is emptied when it went.
  ChatSendResult PressSend();
  // Sends one typed line and echoes it here.
  ChatSendResult Send(std::string_view typed);
  // Announces this player's arrival or departure through the box and "Send".
  ChatSendResult EnterOrLeaveChatRoom(bool leave);

  // The slot this program speaks for: its granted seat, else its one local human, else 0.
  int SenderSlot() const;

  // Host: to every connection with NetArray above 0 but `origin`; client: to the host.
  void BroadcastChat(int sender, std::string_view text, int origin);
  // Shows one line in row 12, the others moving up; a private line not meant for this program
  // is not shown.
  void ChatTextReceived(int sender, std::string_view line);
  // A chat frame from a peer. The host takes a line only as spoken by the seat of the
  // connection it came on, relays it to the others and shows it; a client takes lines only from
  // its host.
  void OnChat(int connection, int sender, const std::string& text);
  // Host: tells everybody, itself included, that the player of `slot` left and a computer plays
  // the seat on.
  void AnnouncePlayerLeft(int slot);

 private:
  // Host: a private line to `slot` reaches a human at another computer; client: an active slot
  // not our own.
  bool IsPrivateTarget(int slot) const;
  // Whether a private line to `slot` is for this program.
  bool IsForMe(int slot) const;
  void PushRow(const ChatRow& row);

  const GameState& state_;
  NetTransport& net_;
  std::function<int()> myClientIndex_;
  std::array<ChatRow, kChatRows> rows_{};
  std::uint64_t rowsRevision_ = 0;
  std::string box_;
  std::uint64_t boxRevision_ = 0;
};

}  // namespace tumbra
