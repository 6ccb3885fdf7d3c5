// The chat of a network game: a host with its local player in slot 1 and two clients seated in
// slots 2 and 3, joined over in-memory connections and pumped by hand. Each program's chat shows
// what reached it; the host relays and checks who speaks.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chat_router.h"
#include "net/chat.h"
#include "net/frame.h"
#include "net/payload.h"
#include "net/transport.h"
#include "net_lobby_fixture.h"
#include "platform/scripted_connection.h"

namespace tumbra {
namespace {

struct ChatProgram {
  ChatProgram(NetRoleValue role, int seat) : net(role), seat(seat) {
    SetPlayerDefaults(state);
    state.NetRole = role;
  }
  const ChatRow& Last() const { return chat.Rows()[kChatRows - 1]; }

  GameState state;
  NetTransport net;
  int seat;
  NetChat chat{state, net, [this] { return seat; }};
  ChatRouter router{chat};
};

Rgb Fill(const GameState& s, int slot) { return s.ColorTable[s.Players[slot].PlayerColor].fill; }
Rgb TextColour(const GameState& s, int slot) {
  return s.ColorTable[s.Players[slot].PlayerColor].text;
}

class NetChatTest : public ::testing::Test {
 protected:
  ChatProgram host{kNetHost, 0};
  ChatProgram alice{kNetClient, 2};
  ChatProgram bob{kNetClient, 3};

  void SetUp() override {
    // Host: its own human in slot 1, the clients' seats 2 and 3, a computer in 4.
    auto& hp = host.state.Players;
    hp[2].PlayerKind = hp[3].PlayerKind = kKindNetwork;
    hp[5].PlayerKind = hp[6].PlayerKind = kKindInactive;
    // Each client sees itself as the human here and the other active slots as remote.
    for (ChatProgram* c : {&alice, &bob}) {
      auto& p = c->state.Players;
      for (int s = 1; s <= 4; ++s) p[s].PlayerKind = s == c->seat ? kKindHuman : kKindRemote;
      p[5].PlayerKind = p[6].PlayerKind = kKindInactive;
    }
    Connect(alice, 1);
    Connect(bob, 2);
  }

  void Connect(ChatProgram& client, int connection) {
    auto [hostEnd, clientEnd] = MakeMemoryConnectionPair();
    ASSERT_TRUE(host.net.Attach(connection, std::move(hostEnd)));
    ASSERT_TRUE(client.net.Attach(0, std::move(clientEnd)));
    host.net.SetNetArray(connection, static_cast<std::int16_t>(client.seat));
  }

  // Enough ticks for every line sent to reach the host and its relay the other client: a tick
  // takes one frame per connection.
  void PumpAll() {
    for (int i = 0; i < 2 * (kChatRows + 2); ++i)
      for (ChatProgram* p : {&host, &alice, &bob}) p->net.PumpNetwork(p->router);
  }
  ChatProgram& ByName(char who) { return who == 'h' ? host : who == 'a' ? alice : bob; }
};

// An empty row, as the window starts.
const ChatRow kNoRow{};

TEST_F(NetChatTest, MeLinesShowTheNameInBoldOnEveryScreen) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"/me waves", "Player 2 waves"},
      {"/me", "Player 2 ..."},
      {"/me   ", "Player 2 ..."},
      {"  /ME  shouts", "Player 2 shouts"},
      {"/mEh", "Player 2 h"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(alice.chat.Send(c.typed), ChatSendResult::kSent) << c.typed;
    PumpAll();
    for (ChatProgram* p : {&host, &alice, &bob}) {
      const ChatRow& row = p->Last();
      EXPECT_EQ(row.text, c.shown) << c.typed;
      EXPECT_EQ(row.name, "") << c.typed;
      EXPECT_EQ(row.nameBack, kWindowBackground) << c.typed;
      EXPECT_TRUE(row.bold) << c.typed;
      EXPECT_EQ(row.textFore, kBlack) << c.typed;
      EXPECT_EQ(row.textBack, Fill(p->state, 2)) << c.typed;
    }
  }
}

TEST_F(NetChatTest, APrivateLineShowsInRedOnlyForItsTarget) {
  struct Case {
    char from;
    const char* typed;
    // What each screen shows in its newest row; nothing: the line does not appear there.
    std::optional<std::string> host, alice, bob;
  };
  const Case cases[] = {
      // A client to another client: the target in red, the sender sees whom it went to.
      {'a', "/3 hello", std::nullopt, "To Player 3: hello", "hello"},
      {'a', "/3", std::nullopt, "To Player 3: ", "..."},
      // To the host's own human.
      {'a', "/1   hi", "hi", "To Player 1: hi", std::nullopt},
      // From the host to a client.
      {'h', "/2 psst", "To Player 2: psst", "psst", std::nullopt},
      // Not to a seat of another computer: sent, but shown nowhere, not even as an echo.
      {'h', "/1 note", std::nullopt, std::nullopt, std::nullopt},
      {'h', "/4 bot", std::nullopt, std::nullopt, std::nullopt},
      {'a', "/2 myself", std::nullopt, std::nullopt, std::nullopt},
      {'a', "/5 nobody", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    for (ChatProgram* p : {&host, &alice, &bob}) p->chat.Clear();
    ChatProgram& from = ByName(c.from);
    ASSERT_EQ(from.chat.Send(c.typed), ChatSendResult::kSent) << c.typed;
    PumpAll();
    const int sender = from.seat != 0 ? from.seat : 1;
    const std::pair<ChatProgram*, const std::optional<std::string>*> screens[] = {
        {&host, &c.host}, {&alice, &c.alice}, {&bob, &c.bob}};
    for (const auto& [p, expected] : screens) {
      const ChatRow& row = p->Last();
      if (!expected->has_value()) {
        EXPECT_EQ(row, kNoRow) << c.typed << " shown where it is not meant to be";
        continue;
      }
      EXPECT_EQ(row.text, **expected) << c.typed;
      EXPECT_EQ(row.name, "Player " + std::to_string(sender)) << c.typed;
      EXPECT_EQ(row.nameBack, Fill(p->state, sender)) << c.typed;
      EXPECT_EQ(row.nameFore, TextColour(p->state, sender)) << c.typed;
      EXPECT_EQ(row.textBack, kWindowBackground) << c.typed;
      EXPECT_FALSE(row.bold) << c.typed;
      const bool echo = p == &from;
      EXPECT_EQ(row.textFore, echo ? kBlack : kChatPrivateColor) << c.typed;
    }
  }
}

TEST_F(NetChatTest, ALineToAllShowsInBlackBesideTheSendersName) {
  ASSERT_EQ(bob.chat.Send("   hi, all"), ChatSendResult::kSent);
  PumpAll();
  for (ChatProgram* p : {&host, &alice, &bob}) {
    const ChatRow& row = p->Last();
    EXPECT_EQ(row.name, "Player 3");
    EXPECT_EQ(row.text, "hi, all") << "the leading blanks go";
    EXPECT_EQ(row.nameBack, Fill(p->state, 3));
    EXPECT_EQ(row.nameFore, TextColour(p->state, 3));
    EXPECT_EQ(row.textBack, kWindowBackground);
    EXPECT_EQ(row.textFore, kBlack);
    EXPECT_FALSE(row.bold);
  }
}

TEST_F(NetChatTest, TheThirteenthLinePushesTheFirstOut) {
  for (int i = 1; i <= kChatRows + 1; ++i) host.chat.Send("line " + std::to_string(i));
  PumpAll();
  for (ChatProgram* p : {&host, &alice, &bob}) {
    for (int r = 0; r < kChatRows; ++r) {
      EXPECT_EQ(p->chat.Rows()[r].text, "line " + std::to_string(r + 2));
      EXPECT_EQ(p->chat.Rows()[r].name, "Player 1");
    }
  }
}

TEST_F(NetChatTest, JoiningAndLeavingAreAnnouncedThroughTheBox) {
  alice.chat.SetBox("half a line");
  ASSERT_EQ(alice.chat.EnterOrLeaveChatRoom(false), ChatSendResult::kSent);
  EXPECT_EQ(alice.chat.Box(), "") << "the box is emptied by Send";
  PumpAll();
  for (ChatProgram* p : {&host, &alice, &bob})
    EXPECT_EQ(p->Last().text, "Player 2 has joined Tumbra chat.");

  const std::uint64_t box = alice.chat.BoxRevision();
  ASSERT_EQ(alice.chat.EnterOrLeaveChatRoom(true), ChatSendResult::kSent);
  EXPECT_GT(alice.chat.BoxRevision(), box) << "a window must show the emptied box";
  PumpAll();
  for (ChatProgram* p : {&host, &alice, &bob}) {
    EXPECT_EQ(p->Last().text, "Player 2 has left Tumbra chat.");
    EXPECT_TRUE(p->Last().bold);
  }
}

TEST_F(NetChatTest, NothingIsSentOrShownWithoutAGameOrAText) {
  struct Case {
    std::int16_t role;
    std::string typed;
    ChatSendResult result;
  };
  const Case cases[] = {
      {kNetNone, "hello", ChatSendResult::kNothing},
      {kNetHost, "", ChatSendResult::kNothing},
      {kNetHost, "    ", ChatSendResult::kNothing},
      // Would break the frame or its fields: kept for the player to mend.
      {kNetHost, "me@home", ChatSendResult::kCannotTravel},
      {kNetHost, "50% off", ChatSendResult::kCannotTravel},
      {kNetHost, "$5", ChatSendResult::kCannotTravel},
      {kNetHost, std::string(kMaxPayloadLength, 'x'), ChatSendResult::kCannotTravel},
  };
  for (const Case& c : cases) {
    host.state.NetRole = c.role;
    host.chat.SetBox(c.typed);
    EXPECT_EQ(host.chat.PressSend(), c.result) << c.typed.substr(0, 20);
    EXPECT_EQ(host.chat.Box(), c.typed) << "the box keeps what was not sent";
    host.state.NetRole = kNetHost;
    PumpAll();
    for (ChatProgram* p : {&host, &alice, &bob}) EXPECT_EQ(p->Last(), kNoRow) << c.typed.substr(0, 20);
  }
}

TEST_F(NetChatTest, TheSendersSlotIsItsSeatOrTheHostsOneHumanOrZero) {
  struct Case {
    std::vector<int> humans;  // the host's slots of kind 1
    int shownAs;              // 0: "Host"
  };
  const Case cases[] = {{{1}, 1}, {{4}, 4}, {{1, 4}, 0}, {{}, 0}};
  for (const Case& c : cases) {
    for (int s = 1; s <= kNumSlots; ++s) {
      auto& kind = host.state.Players[s].PlayerKind;
      if (kind == kKindHuman) kind = kKindComputer;
    }
    for (int s : c.humans) host.state.Players[s].PlayerKind = kKindHuman;
    EXPECT_EQ(host.chat.SenderSlot(), c.shownAs);
    host.chat.Send("hi");
    PumpAll();
    const ChatRow& row = alice.Last();
    if (c.shownAs == 0) {
      EXPECT_EQ(row.name, "Host");
      EXPECT_EQ(row.nameBack, kWhite);
      EXPECT_EQ(row.nameFore, kBlack);
    } else {
      EXPECT_EQ(row.name, "Player " + std::to_string(c.shownAs));
      EXPECT_EQ(row.nameBack, Fill(alice.state, c.shownAs));
    }
  }
  EXPECT_EQ(alice.chat.SenderSlot(), 2) << "a client speaks for its seat";
  alice.seat = 0;
  EXPECT_EQ(alice.chat.SenderSlot(), 2) << "before its seat: its one human";
}

// The host's side of each connection as a raw peer, to say what an honest client would not.
class HostRelayTest : public ::testing::Test {
 protected:
  ChatProgram host{kNetHost, 0};
  std::unique_ptr<MemoryConnection> peer[4];

  void SetUp() override {
    host.state.Players[2].PlayerKind = host.state.Players[3].PlayerKind = kKindNetwork;
    const std::int16_t seats[] = {0, 2, 3, kNoSeatYet};
    for (int c = 1; c <= 3; ++c) {
      auto [hostEnd, far] = MakeMemoryConnectionPair();
      ASSERT_TRUE(host.net.Attach(c, std::move(hostEnd)));
      host.net.SetNetArray(c, seats[c]);
      peer[c] = std::move(far);
    }
  }
  std::vector<std::string> Heard(int c) { return PayloadsIn(peer[c]->Receive()); }
};

TEST_F(HostRelayTest, ALineIsTakenOnlyFromItsSeatsConnectionAndNeverRelayedBack) {
  struct Case {
    int connection;
    int sender;
    bool taken;
  };
  const Case cases[] = {
      {1, 2, true},
      {2, 3, true},
      {1, 3, false},  // speaking as another seat
      {1, 0, false},  // or as the host
      {3, 0, false},  // accepted but not seated yet
      {3, 3, false},
  };
  for (const Case& c : cases) {
    host.chat.Clear();
    peer[c.connection]->Send(BuildFrame(ChatPayload(c.sender, "hi")));
    for (int i = 0; i < 2; ++i) host.net.PumpNetwork(host.router);
    const std::string relayed = ChatPayload(c.sender, "hi");
    for (int other = 1; other <= 3; ++other) {
      const std::vector<std::string> heard = Heard(other);
      if (c.taken && other != c.connection) {
        EXPECT_EQ(heard, std::vector<std::string>{relayed}) << c.connection << "->" << other;
      } else {
        EXPECT_TRUE(heard.empty()) << c.connection << "->" << other << " heard " << heard.size();
      }
    }
    EXPECT_EQ(host.Last().text, c.taken ? "hi" : "") << c.connection << " as " << c.sender;
  }
}

TEST_F(HostRelayTest, BadNumbersAndEmptyLinesNeverBreakTheRows) {
  // Straight calls with what no transport would hand over.
  host.chat.OnChat(0, 2, "x");
  host.chat.OnChat(7, 2, "x");
  host.chat.OnChat(-1, 2, "x");
  host.chat.ChatTextReceived(7, "x");
  host.chat.ChatTextReceived(-1, "x");
  EXPECT_EQ(host.Last(), kNoRow);

  // An empty line shows as an empty text beside its sender.
  host.chat.OnChat(1, 2, "");
  EXPECT_EQ(host.Last().name, "Player 2");
  EXPECT_EQ(host.Last().text, "");

  // A colour outside the table reads in the window's colours.
  host.state.Players[2].PlayerColor = 40;
  host.chat.ChatTextReceived(2, "odd");
  EXPECT_EQ(host.Last().nameBack, kWindowBackground);
  EXPECT_EQ(host.Last().nameFore, kBlack);
}

TEST(NetChatClient, TakesLinesOnlyFromItsHostAndKnownSenders) {
  ChatProgram client{kNetClient, 2};
  client.chat.OnChat(1, 3, "not from the host");
  client.chat.OnChat(0, 7, "no such sender");
  client.chat.OnChat(0, -1, "no such sender");
  EXPECT_EQ(client.Last(), kNoRow);
  client.chat.OnChat(0, 0, "from the host");
  EXPECT_EQ(client.Last().name, "Host");
  EXPECT_EQ(client.Last().text, "from the host");

  client.state.NetRole = kNetNone;
  client.chat.OnChat(0, 3, "after the game");
  EXPECT_EQ(client.Last().text, "from the host");
}

}  // namespace
}  // namespace tumbra
