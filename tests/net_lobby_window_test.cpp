// What the lobby window shows in each role and step: boxes, buttons, the status line, and the
// seat rows with their status texts and pointers.
#include <gtest/gtest.h>

#include "net_lobby_fixture.h"

namespace tumbra {
namespace {

// Covers the time between opening the window and connecting: the role is already client while the
// state is still idle. No player list has arrived, so there is nothing to put in a seat row.
TEST(NetLobbyWindowTest, AClientOpensWithTheJoinBoxesAndNoSeats) {
  LobbyProgram client{kNetClient};
  client.lobby.OpenAsClient();
  const LobbyWindowModel w = client.Window();
  EXPECT_TRUE(w.hostNameShown);
  EXPECT_TRUE(w.playerNameShown);
  EXPECT_TRUE(w.joinShown && w.joinEnabled);
  EXPECT_TRUE(w.cancelShown && w.cancelEnabled);
  EXPECT_FALSE(w.progressShown);
  EXPECT_EQ(w.hostNameCaption, "Hostname:");
  EXPECT_EQ(w.playerNameCaption, "Player Name:");
  EXPECT_EQ(w.statusText, "Enter server name or TCP/IP address to connect to and click Join.");
  // Rows are indexed by seat number, which starts at 1, so row 0 is left out.
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    EXPECT_FALSE(w.rows[slot].colorShown) << slot;
    EXPECT_FALSE(w.rows[slot].statusShown) << slot;
  }
  EXPECT_EQ(client.state.NetState, kNetStateIdle);
  EXPECT_EQ(client.state.NetRole, kNetClient);
}

// Calls Joined three times on one lobby: with a null pointer, a closed connection and a live one.
// The first two return false and leave Join on show, so the third can succeed without reopening
// the window.
TEST(NetLobbyWindowTest, JoiningHidesTheHostBoxOrSaysItCouldNotConnect) {
  LobbyProgram client{kNetClient};
  client.lobby.OpenAsClient();
  EXPECT_FALSE(client.lobby.Joined(nullptr));
  EXPECT_EQ(client.Window().statusText, "Unable to connect.  Check Hostname and try again.");
  // A non-null pointer is not enough: this end is closed before it is handed over, and Joined must
  // turn it down as well.
  auto [dead, deadPeer] = MakeMemoryConnectionPair();
  dead->Close();
  EXPECT_FALSE(client.lobby.Joined(std::move(dead)));
  EXPECT_EQ(client.state.NetState, kNetStateIdle);
  EXPECT_TRUE(client.Window().joinShown);

  auto [end, hostEnd] = MakeMemoryConnectionPair();
  ASSERT_TRUE(client.lobby.Joined(std::move(end)));
  const LobbyWindowModel w = client.Window();
  EXPECT_EQ(client.state.NetState, kNetStateConnected);
  EXPECT_FALSE(w.hostNameShown);
  EXPECT_FALSE(w.joinShown);
  EXPECT_TRUE(w.playerNameShown);
  EXPECT_TRUE(w.cancelShown);
  EXPECT_EQ(w.statusText, "Enter your name and click on an available color.");
}

// Seat kinds set up before OpenAsHost show twice: as row texts, and as the last field of each
// name, color, kind triple in the list. Seats 5 and 6 have kind 0, so they are listed but get no
// row.
TEST(NetLobbyWindowTest, TheHostShowsItsSeatsWithoutTheJoinBoxes) {
  LobbyProgram host{kNetHost};
  SetUpHostSlots(host.state);
  host.lobby.OpenAsHost();
  const LobbyWindowModel w = host.Window();
  EXPECT_FALSE(w.hostNameShown);
  EXPECT_FALSE(w.playerNameShown);
  EXPECT_FALSE(w.joinShown);
  EXPECT_TRUE(w.cancelShown);
  EXPECT_EQ(w.statusText, "Waiting for players to join...");
  EXPECT_EQ(host.state.NetState, kNetStateWaitingPlayers);
  struct Row {
    int slot;
    bool shown;
    const char* status;
  };
  for (const Row& r : {Row{1, true, "Local"}, Row{2, true, "Waiting..."}, Row{3, true, "Computer"},
                       Row{4, true, "Waiting..."}, Row{5, false, ""}, Row{6, false, ""}}) {
    SCOPED_TRACE(r.slot);
    EXPECT_EQ(w.rows[r.slot].colorShown, r.shown);
    EXPECT_EQ(w.rows[r.slot].status, r.status);
    EXPECT_FALSE(w.rows[r.slot].pointer);
    EXPECT_FALSE(w.rows[r.slot].clickable);
  }
  EXPECT_EQ(w.rows[3].caption, "Robo");
  // Seat 3 is listed as "Robo,5,2", so its color number is 5 and its row is painted from
  // ColorTable entry 5, not entry 3.
  EXPECT_EQ(w.rows[3].back, host.state.ColorTable[5].fill);
  EXPECT_EQ(w.rows[3].fore, host.state.ColorTable[5].text);
  // The list as sent: open network seats go out as kind 4.
  EXPECT_EQ(host.lobby.BuildPlayerList(),
            "Hosty,1,1,Seat2,3,4,Robo,5,2,Seat4,9,4,Player 5,7,0,Player 6,4,0");
}

TEST(NetLobbyWindowTest, AChoosingClientGetsPointersAtOpenSeatsOnly) {
  LobbyProgram client{kNetClient};
  RawPeer peer;
  client.lobby.OpenAsClient();
  auto [hostEnd, clientEnd] = MakeMemoryConnectionPair();
  peer.end = std::move(hostEnd);
  ASSERT_TRUE(client.lobby.Joined(std::move(clientEnd)));
  peer.SendMessage(1, "WhoAreYou,1");
  peer.SendMessage(2, "PlayerList,Hosty,1,1,Seat2,3,3,Robo,5,2,Seat4,9,4,P5,7,0,P6,4,0");
  ASSERT_TRUE(PumpUntil({&client}, [&] { return client.lobby.ListReceived(); }));
  const LobbyWindowModel w = client.Window();
  struct Row {
    int slot;
    const char* status;
    bool pointer;
  };
  // The texts follow the last field of each triple: 1 gives Host, 2 Computer, 3 Taken, 4 Available
  // and 0 an empty status. Only kind 4, here seat 4, gets a pointer.
  for (const Row& r : {Row{1, "Host", false}, Row{2, "Taken", false}, Row{3, "Computer", false},
                       Row{4, "Available", true}, Row{5, "", false}}) {
    SCOPED_TRACE(r.slot);
    EXPECT_EQ(w.rows[r.slot].status, r.status);
    EXPECT_EQ(w.rows[r.slot].pointer, r.pointer);
  }
  // Clickable does not follow pointer: seat 2 is taken and has no pointer, yet it can be clicked.
  EXPECT_TRUE(w.rows[2].clickable);
  EXPECT_EQ(LobbyWindowModel::PointerTop(4), 85);
}

TEST(NetLobbyWindowTest, ANameThatCannotTravelIsRefusedBeforeItIsSent) {
  LobbyProgram client{kNetClient};
  RawPeer peer;
  client.lobby.OpenAsClient();
  auto [hostEnd, clientEnd] = MakeMemoryConnectionPair();
  peer.end = std::move(hostEnd);
  ASSERT_TRUE(client.lobby.Joined(std::move(clientEnd)));
  // Connected but still without a list, so even a good name for a seat that is about to be open
  // gets kNotChoosing.
  EXPECT_EQ(client.lobby.RequestColor(2, "Anna"), ColorRequest::kNotChoosing);
  peer.SendMessage(1, "WhoAreYou,1");
  peer.SendMessage(2, "PlayerList,Hosty,1,1,Seat2,3,4,Robo,5,2,Seat4,9,4,P5,7,0,P6,4,0");
  // Collect runs on each pass so that Got can find the acknowledgement of message 2, the list.
  ASSERT_TRUE(PumpUntil({&client}, [&] {
    peer.Collect();
    return client.lobby.ListReceived() && peer.Got(AckPayload(2));
  }));

  int errors = 0;
  // "$" and "%" enclose a frame, "@" ends the number and "," splits fields, so a name holding one
  // would change how the message is read. The last entry is one character over the length limit.
  for (const std::string& name : std::vector<std::string>{
           "a$b", "50%", "x@y", "a,b", "a\"b", "tab\there",
           std::string(kMaxLobbyNameLength + 1, 'n')}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(client.lobby.RequestColor(2, name), ColorRequest::kNameRefused);
    EXPECT_EQ(client.listener.errors, ++errors);
    EXPECT_EQ(client.Window().statusText, "That name cannot be used.  Choose another.");
    // A queued message stays until it is acknowledged, so an empty queue shows that the refusal
    // came before anything was queued.
    EXPECT_TRUE(client.net.MsgQ(0).Empty());
  }
  // A seat that is not open is refused here too.
  EXPECT_EQ(client.lobby.RequestColor(3, "Anna"), ColorRequest::kUnavailable);
  EXPECT_EQ(client.Window().statusText, "That color is unavailable.  Choose another.");
  EXPECT_TRUE(client.net.MsgQ(0).Empty());
  // Seat 7 lies past the six in the list and is answered kNotChoosing, not kUnavailable as the
  // computer's seat 3 was.
  EXPECT_EQ(client.lobby.RequestColor(7, "Anna"), ColorRequest::kNotChoosing);
  // With the name box empty the seat's caption goes as the name.
  EXPECT_EQ(client.lobby.RequestColor(2, ""), ColorRequest::kSent);
  ASSERT_TRUE(PumpUntil({&client}, [&] {
    peer.Collect();
    return !peer.Bodies().empty();
  }));
  EXPECT_EQ(peer.Bodies().back(), "IWillBe,2,Seat2");
}

// The length limit is inclusive, and the byte 0xe9 passes while the control characters 0x0d and
// 0x7f do not. An empty name is not sendable by itself; RequestColor accepts an empty box only
// because it puts the seat's caption in its place.
TEST(NetLobbyWindowTest, SendableNames) {
  struct Case {
    std::string name;
    bool ok;
  };
  for (const Case& c : {Case{"Anna", true}, Case{"Jo Ann-Lee", true}, Case{"\"Jo\"", false},
                        Case{std::string(kMaxLobbyNameLength, 'n'), true}, Case{"", false},
                        Case{"a$", false}, Case{"%", false}, Case{"@x", false}, Case{"a,b", false},
                        Case{"a\rb", false}, Case{std::string(1, '\x7f'), false},
                        Case{"Ren\xe9", true}}) {
    EXPECT_EQ(IsSendableName(c.name), c.ok) << c.name;
  }
}

}  // namespace
}  // namespace tumbra
