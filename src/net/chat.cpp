#include "net/chat.h"

#include <cctype>
#include <utility>

#include "net/frame.h"
#include "net/payload.h"

namespace tumbra {

namespace {

bool IsSlot(int n) { return n >= 1 && n <= kNumSlots; }

constexpr std::string_view kPlayerLeftEnding = " left; a computer plays on.";

std::string_view WithoutLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// What follows a command of `length` characters, or "..." when nothing does.
std::string Said(std::string_view line, std::size_t length) {
  const std::string_view rest = WithoutLeadingBlanks(line.substr(length));
  return rest.empty() ? kChatNothingSaid : std::string(rest);
}

bool IsMeLine(std::string_view line) {
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  return line.size() >= 3 && line[0] == '/' && lower(line[1]) == 'm' && lower(line[2]) == 'e';
}

// The slot a private line ("/" and a digit 1..6) goes to, or 0 for a line to everybody.
int PrivateSlot(std::string_view line) {
  if (line.size() < 2 || line[0] != '/' || line[1] < '1' || line[1] > '6') return 0;
  return line[1] - '0';
}

struct SenderLook {
  std::string name;
  Rgb back = kWhite;
  Rgb fore = kBlack;
};

// The host without a seat speaks as "Host" in black on white; a slot in its player's colours,
// or in the window's when its colour is no entry of the table.
SenderLook LookOf(const GameState& s, int sender) {
  if (!IsSlot(sender)) return {kChatHostName, kWhite, kBlack};
  const Player& p = s.Players[static_cast<std::size_t>(sender)];
  SenderLook look{p.PlayerName, kWindowBackground, kBlack};
  if (p.PlayerColor >= 1 && p.PlayerColor <= kNumColors) {
    const ColorEntry& c = s.ColorTable[static_cast<std::size_t>(p.PlayerColor)];
    look.back = c.fill;
    look.fore = c.text;
  }
  return look;
}

}  // namespace

bool ChatTextCanTravel(std::string_view text) {
  if (HasFrameMark(text) || text.find('@') != std::string_view::npos) return false;
  return ChatPayload(kMaxChatSender, text).size() <= kMaxPayloadLength;
}

std::string PlayerLeftText(std::string_view name) {
  std::string text(name);
  text += kPlayerLeftEnding;
  return text;
}

int PlayerLeftSlot(const GameState& state, std::string_view line) {
  const std::string_view ending = kPlayerLeftEnding;
  if (line.size() <= ending.size() || line.substr(line.size() - ending.size()) != ending) return 0;
  const std::string_view name = line.substr(0, line.size() - ending.size());
  for (int s = 1; s <= kNumSlots; ++s) {
    const Player& p = state.Players[static_cast<std::size_t>(s)];
    if (p.PlayerKind != kKindInactive && p.PlayerName == name) return s;
  }
  return 0;
}

NetChat::NetChat(const GameState& state, NetTransport& net, std::function<int()> myClientIndex)
    : state_(state), net_(net), myClientIndex_(std::move(myClientIndex)) {}

void NetChat::Clear() {
  rows_ = {};
  ++rowsRevision_;
  box_.clear();
  ++boxRevision_;
}

ChatSendResult NetChat::PressSend() {
  const ChatSendResult result = Send(box_);
  if (result == ChatSendResult::kSent) {
    box_.clear();
    ++boxRevision_;
  }
  return result;
}

ChatSendResult NetChat::EnterOrLeaveChatRoom(bool leave) {
  box_ = leave ? kLeftChatText : kJoinedChatText;
  ++boxRevision_;
  return PressSend();
}

ChatSendResult NetChat::Send(std::string_view typed) {
  if (state_.NetRole != kNetHost && state_.NetRole != kNetClient) return ChatSendResult::kNothing;
  const std::string_view text = WithoutLeadingBlanks(typed);
  // A box of blanks has nothing to say either.
  if (text.empty()) return ChatSendResult::kNothing;
  // Sent as it is or not at all: a changed line would not be what was typed.
  if (!ChatTextCanTravel(text)) return ChatSendResult::kCannotTravel;

  const int sender = SenderSlot();
  BroadcastChat(sender, text, 0);
  const int to = PrivateSlot(text);
  if (to == 0) {
    ChatTextReceived(sender, text);
  } else if (IsPrivateTarget(to)) {
    // Our own screen says whom it went to; a line to nobody's seat goes unechoed.
    const std::string& name = state_.Players[static_cast<std::size_t>(to)].PlayerName;
    const std::string_view rest = WithoutLeadingBlanks(text.substr(2));
    ChatTextReceived(sender, "To " + name + ": " + std::string(rest));
  }
  return ChatSendResult::kSent;
}

int NetChat::SenderSlot() const {
  const int mine = myClientIndex_ ? myClientIndex_() : 0;
  if (IsSlot(mine)) return mine;
  int human = 0;
  for (int s = 1; s <= kNumSlots; ++s) {
    if (state_.Players[static_cast<std::size_t>(s)].PlayerKind != kKindHuman) continue;
    if (human != 0) return 0;  // more than one player here: the host speaks for them all
    human = s;
  }
  return human;
}

void NetChat::BroadcastChat(int sender, std::string_view text, int origin) {
  if (state_.NetRole == kNetHost) {
    for (int c = 1; c <= kNetRows; ++c) {
      if (c != origin && net_.NetArray(c) > 0) net_.SendChatFrame(c, sender, text);
    }
  } else if (state_.NetRole == kNetClient) {
    net_.SendChatFrame(0, sender, text);
  }
}

void NetChat::ChatTextReceived(int sender, std::string_view line) {
  if (sender < 0 || sender > kNumSlots) return;
  const SenderLook look = LookOf(state_, sender);
  ChatRow row;
  row.sender = sender;
  if (IsMeLine(line)) {
    // The name leads the text and the name cell stays empty.
    row.text = look.name + " " + Said(line, 3);
    row.textBack = look.back;
    row.bold = true;
    PushRow(row);
    return;
  }
  if (const int to = PrivateSlot(line); to != 0) {
    if (!IsForMe(to)) return;
    row.text = Said(line, 2);
    row.textFore = kChatPrivateColor;
  } else {
    row.text = std::string(line);
  }
  row.name = look.name;
  row.nameBack = look.back;
  row.nameFore = look.fore;
  PushRow(row);
}

void NetChat::OnChat(int connection, int sender, const std::string& text) {
  if (state_.NetRole == kNetHost) {
    // A client speaks only for the seat it holds, never for another player or for the host.
    if (connection < 1 || connection > kNetRows) return;
    const int seat = net_.NetArray(connection);
    if (!IsSlot(seat) || sender != seat) return;
    BroadcastChat(sender, text, connection);
    ChatTextReceived(sender, text);
  } else if (state_.NetRole == kNetClient) {
    if (connection != 0 || sender < 0 || sender > kMaxChatSender) return;
    ChatTextReceived(sender, text);
  }
}

void NetChat::AnnouncePlayerLeft(int slot) {
  if (state_.NetRole != kNetHost || !IsSlot(slot)) return;
  const std::string text = PlayerLeftText(state_.Players[static_cast<std::size_t>(slot)].PlayerName);
  BroadcastChat(0, text, 0);
  ChatTextReceived(0, text);
}

bool NetChat::IsPrivateTarget(int slot) const {
  if (!IsSlot(slot)) return false;
  const Player& p = state_.Players[static_cast<std::size_t>(slot)];
  if (state_.NetRole == kNetHost) return p.PlayerKind == kKindNetwork;
  const int mine = myClientIndex_ ? myClientIndex_() : 0;
  return p.PlayerKind != kKindInactive && slot != mine;
}

bool NetChat::IsForMe(int slot) const {
  if (!IsSlot(slot)) return false;
  if (state_.NetRole == kNetClient) return myClientIndex_ && myClientIndex_() == slot;
  return state_.Players[static_cast<std::size_t>(slot)].PlayerKind == kKindHuman;
}

void NetChat::PushRow(const ChatRow& row) {
  for (int i = 0; i + 1 < kChatRows; ++i) rows_[i] = std::move(rows_[i + 1]);
  rows_[kChatRows - 1] = row;
  ++rowsRevision_;
}

}  // namespace tumbra
