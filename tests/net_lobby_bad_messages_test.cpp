// Whatever a peer sends, the lobby on either side takes only what fits its role and state: a
// bad message is acknowledged and dropped, and the seats stay as they were.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "net_lobby_fixture.h"

namespace tumbra {
namespace {

using Seats = std::vector<std::tuple<std::string, int, int>>;

// Copies name, kind and color of slots 1 to kNumSlots, so the entry for slot 2 sits at index 1.
// Two copies compare with one EXPECT_EQ. Other Player fields, such as PlayerPersonality, are not
// in the copy, and a change to them would not show.
Seats SeatsOf(const GameState& s) {
  Seats out;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const Player& p = s.Players[slot];
    out.emplace_back(p.PlayerName, p.PlayerKind, p.PlayerColor);
  }
  return out;
}

// One character past kMaxLobbyNameLength, so a case built on it fails at the edge of the limit and
// not by a wide margin.
const std::string kLongName(kMaxLobbyNameLength + 1, 'n');

// One message that must be dropped. The name becomes part of a gtest test name, so it must be
// letters, digits or underscores and unique within its suite.
struct BadCase {
  const char* name;
  std::string body;
};

std::string CaseName(const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; }

// ---- The host, with one raw client that has no seat yet.

class NetLobbyHostBadTest : public ::testing::Test {
 protected:
  // Ends with the peer accepted but unseated. The slots are set before the lobby opens, so the
  // first seat list already describes them. A failed wait is not reported here; tests see the
  // accept result in `connection`.
  NetLobbyHostBadTest() {
    SetUpHostSlots(host.state);
    host.lobby.OpenAsHost();
    auto [hostEnd, peerEnd] = MakeMemoryConnectionPair();
    peer.end = std::move(peerEnd);
    connection = host.lobby.AcceptClient(std::move(hostEnd));
    // The welcome and the seat list arrive first.
    PumpUntil({&host}, [&] {
      // Collect also acknowledges what it takes, so the host's welcome and list are settled before
      // a test sends anything.
      peer.Collect();
      return peer.Bodies().size() >= 2;
    });
  }

  // Sends one message and pumps the host until it is acknowledged.
  bool SendAndWaitForAck(std::int32_t seq, const std::string& body) {
    peer.SendMessage(seq, body);
    // The ack is looked up among everything received so far, so each call in a test needs a
    // sequence number of its own. A reused one would match the earlier ack and return before the
    // host had read the new message.
    const std::string ack = AckPayload(seq);
    return PumpUntil({&host}, [&] {
      peer.Collect();
      return peer.Got(ack);
    });
  }
  // Holds only while the peer is unseated and the lobby still waits for players; a test that gets
  // a seat must compare the parts it needs itself.
  void ExpectLobbyUnchanged(const Seats& before) {
    EXPECT_EQ(SeatsOf(host.state), before);
    EXPECT_EQ(host.net.NetArray(connection), kNoSeatYet);
    EXPECT_EQ(host.state.NetState, kNetStateWaitingPlayers);
    EXPECT_EQ(host.SeatStatus(2), "Waiting...");
    EXPECT_EQ(host.SeatStatus(4), "Waiting...");
    EXPECT_EQ(host.listener.hides, 0);
    // rfind with position 0 matches only at the start, so this asks whether a body begins with
    // "HangOn", the message that grants a seat. It looks through all the bodies collected since
    // the connection was made.
    for (const std::string& body : peer.Bodies()) EXPECT_EQ(body.rfind("HangOn", 0), std::string::npos);
  }

  LobbyProgram host{kNetHost};
  RawPeer peer;
  // The row AcceptClient returned: 1 for the first client, 0 when it took none.
  int connection = 0;
};

class NetLobbyHostDropsTest : public NetLobbyHostBadTest,
                              public ::testing::WithParamInterface<BadCase> {};

TEST_P(NetLobbyHostDropsTest, IsAcknowledgedAndChangesNothing) {
  ASSERT_EQ(connection, 1);
  const Seats before = SeatsOf(host.state);
  ASSERT_TRUE(SendAndWaitForAck(7, GetParam().body));
  // The ack alone does not prove the message was dropped, so a few more ticks give a delayed
  // change to seats or state time to show.
  PumpTicks({&host}, 5);
  ExpectLobbyUnchanged(before);
}

// Most cases name slot 2, which is open, so the one flaw in the text is the only ground for
// dropping it: "IWillBe,2,Ann" itself would be granted. WhoAreYou, HangOn and PlayerList are
// well-formed but belong to the host's side of the talk.
INSTANTIATE_TEST_SUITE_P(
    Messages, NetLobbyHostDropsTest,
    ::testing::Values(BadCase{"KeywordAlone", "IWillBe"}, BadCase{"NoName", "IWillBe,2"},
                      BadCase{"EmptyName", "IWillBe,2,"}, BadCase{"ExtraField", "IWillBe,2,Ann,x"},
                      BadCase{"SlotZero", "IWillBe,0,Ann"}, BadCase{"SlotSeven", "IWillBe,7,Ann"},
                      BadCase{"NegativeSlot", "IWillBe,-2,Ann"},
                      BadCase{"LeadingZero", "IWillBe,02,Ann"},
                      BadCase{"HugeSlot", "IWillBe,99999999999999,Ann"},
                      BadCase{"WordSlot", "IWillBe,two,Ann"},
                      BadCase{"LongName", "IWillBe,2," + kLongName},
                      BadCase{"ControlInName", "IWillBe,2,A\tnn"},
                      BadCase{"AtInName", "IWillBe,2,A@nn"},
                      BadCase{"QuoteInName", "IWillBe,2,\"Ann\""},
                      BadCase{"ClientKeyword", "WhoAreYou,1"}, BadCase{"HangOn", "HangOn,2"},
                      BadCase{"PlayerList", "PlayerList,a,1,1"}, BadCase{"Unknown", "Zap,2"},
                      BadCase{"BuhBump", "BuhBump"}),
    CaseName);

// These messages are well-formed, so unlike the dropped ones they get an answer: the current seat
// list, from which the client can choose again.
TEST_F(NetLobbyHostBadTest, ASeatThatIsNotOpenIsRefusedWithAFreshList) {
  struct Case {
    std::int32_t seq;
    std::string body;
  };
  // The local human's seat, a computer's seat, an empty slot.
  for (const Case& c : {Case{11, "IWillBe,1,Ann"}, Case{12, "IWillBe,3,Ann"},
                        Case{13, "IWillBe,5,Ann"}}) {
    SCOPED_TRACE(c.body);
    const Seats before = SeatsOf(host.state);
    // Counts bodies of every kind; one more than this is the answer to the current request.
    const std::size_t listsBefore = peer.Bodies().size();
    ASSERT_TRUE(SendAndWaitForAck(c.seq, c.body));
    // The list is a message of its own and may come after the ack. If the ack wait already
    // collected it, this returns at once.
    ASSERT_TRUE(PumpUntil({&host}, [&] {
      peer.Collect();
      return peer.Bodies().size() > listsBefore;
    }));
    // A refusal changes no seat, so the list built now must equal the one that was sent.
    EXPECT_EQ(peer.Bodies().back(), "PlayerList," + host.lobby.BuildPlayerList());
    ExpectLobbyUnchanged(before);
  }
}

TEST_F(NetLobbyHostBadTest, GarbageOnTheWireChangesNothingAndTheLinkStillWorks) {
  const Seats before = SeatsOf(host.state);
  // The last three go through BuildFrame, so their framing is right and only the payload is wrong:
  // no sequence number, number 0, and a number that is not one. The others are broken as raw
  // bytes.
  for (const std::string& bytes :
       {std::string("hello"), std::string("$1@5@IWillBe,2,Ann%"), std::string("$$$%%%"),
        std::string("@@,,"), std::string("$abc@7@IWillBe,2,Ann%"), std::string("$%"),
        BuildFrame("IWillBe,2,Ann"), BuildFrame("0@IWillBe,2,Ann"), BuildFrame("x@IWillBe,2,Ann")}) {
    peer.SendBytes(bytes);
    // Nothing here has a usable sequence number to wait for, so the host simply gets a fixed
    // number of ticks per item.
    PumpTicks({&host}, 3);
  }
  ExpectLobbyUnchanged(before);
  // A good message after the garbage shows that no leftover bytes hold up the reader. It has to
  // follow the unchanged check, since it takes seat 2.
  ASSERT_TRUE(SendAndWaitForAck(9, "IWillBe,2,Ann"));
  EXPECT_EQ(host.net.NetArray(connection), 2);
  EXPECT_EQ(host.state.Players[2].PlayerName, "Ann");
}

TEST_F(NetLobbyHostBadTest, ASecondChoiceFromASeatedClientIsAcknowledgedAndIgnored) {
  ASSERT_TRUE(SendAndWaitForAck(3, "IWillBe,2,Ann"));
  ASSERT_EQ(host.net.NetArray(connection), 2);
  // Taken after the first grant, so it already holds "Ann" in slot 2 and any trace of the second
  // choice would differ from it.
  const Seats before = SeatsOf(host.state);
  // Slot 4 is still open and the text is valid, so the client's existing seat is the only reason
  // to ignore it.
  ASSERT_TRUE(SendAndWaitForAck(4, "IWillBe,4,Ann2"));
  EXPECT_EQ(host.net.NetArray(connection), 2);
  EXPECT_EQ(SeatsOf(host.state), before);
  EXPECT_EQ(host.SeatStatus(4), "Waiting...");
}

TEST_F(NetLobbyHostBadTest, AChoiceOutsideTheLobbyIsAcknowledgedAndIgnored) {
  // Set directly, after the client was accepted, so only the state differs from the case where
  // this same message wins seat 2. The ack still comes: acknowledging does not depend on the
  // lobby's state.
  host.state.NetState = kNetStateSending;
  const Seats before = SeatsOf(host.state);
  ASSERT_TRUE(SendAndWaitForAck(3, "IWillBe,2,Ann"));
  EXPECT_EQ(host.net.NetArray(connection), kNoSeatYet);
  EXPECT_EQ(SeatsOf(host.state), before);
}

TEST_F(NetLobbyHostBadTest, NoClientIsTakenOutsideTheLobbyOrBeyondSixRows) {
  // The fixture's own peer holds row 1, so the loop starts at 2 and fills the rest.
  for (int i = 2; i <= kNetRows; ++i) {
    auto [hostEnd, other] = MakeMemoryConnectionPair();
    EXPECT_EQ(host.lobby.AcceptClient(std::move(hostEnd)), i);
  }
  auto [seventh, seventhClient] = MakeMemoryConnectionPair();
  // Zero means no row was given. Valid rows start at 1, so it cannot be mistaken for one.
  EXPECT_EQ(host.lobby.AcceptClient(std::move(seventh)), 0);
  EXPECT_EQ(host.lobby.AcceptClient(nullptr), 0);

  // All its rows are free, but OpenAsHost was never called, which leaves the lobby's state as the
  // reason for the 0.
  LobbyProgram idle{kNetHost};
  SetUpHostSlots(idle.state);
  auto [early, earlyClient] = MakeMemoryConnectionPair();
  EXPECT_EQ(idle.lobby.AcceptClient(std::move(early)), 0);  // the window is not open
}

// ---- A client, with a raw host.

constexpr const char* kGoodList =
    "PlayerList,Hosty,1,1,Seat2,3,4,Robo,5,2,Seat4,9,4,Player 5,7,0,Player 6,4,0";

// The bool in the parameter says whether the client is welcomed before the bad message, so one
// test body serves both states.
class NetLobbyClientBadTest : public ::testing::TestWithParam<std::tuple<bool, BadCase>> {
 protected:
  NetLobbyClientBadTest() {
    client.lobby.OpenAsClient();
    auto [hostEnd, clientEnd] = MakeMemoryConnectionPair();
    peer.end = std::move(hostEnd);
    // Kept in a member because gtest's ASSERT macros cannot be used in a constructor; the test
    // asserts it first.
    joined = client.lobby.Joined(std::move(clientEnd));
  }

  bool SendAndWaitForAck(std::int32_t seq, const std::string& body) {
    peer.SendMessage(seq, body);
    const std::string ack = AckPayload(seq);
    return PumpUntil({&client}, [&] {
      peer.Collect();
      return peer.Got(ack);
    });
  }
  // Brings the client to choosing. The order matters: a list that comes before "WhoAreYou" is
  // dropped, as the ListTooEarly case shows. Uses sequence numbers 1 and 2, so later sends need
  // others.
  bool Welcome() {
    return SendAndWaitForAck(1, "WhoAreYou,1") && SendAndWaitForAck(2, kGoodList) &&
           client.state.NetState == kNetStateChoosing && client.lobby.ListReceived();
  }

  LobbyProgram client{kNetClient};
  RawPeer peer;
  bool joined = false;
};

TEST_P(NetLobbyClientBadTest, IsAcknowledgedAndChangesNothing) {
  const auto& [welcomed, badCase] = GetParam();
  ASSERT_TRUE(joined);
  if (welcomed) {
    ASSERT_TRUE(Welcome());
  }
  const Seats before = SeatsOf(client.state);
  const std::int16_t stateBefore = client.state.NetState;
  const std::string statusBefore = client.Window().statusText;
  // 50 is clear of the numbers Welcome uses, so an old ack cannot satisfy this wait.
  ASSERT_TRUE(SendAndWaitForAck(50, badCase.body));
  PumpTicks({&client}, 5);
  EXPECT_EQ(SeatsOf(client.state), before);
  EXPECT_EQ(client.state.NetState, stateBefore);
  EXPECT_EQ(client.Window().statusText, statusBefore);
  EXPECT_EQ(client.lobby.MyClientIndex(), 0);
  EXPECT_TRUE(client.listener.fanfares.empty());
  EXPECT_EQ(client.listener.noServer, 0);
  EXPECT_TRUE(client.lobby.CancelShown());
  // A bad list must neither count as the first list nor undo one already received, so the flag
  // equals `welcomed` in both states.
  EXPECT_EQ(client.lobby.ListReceived(), welcomed);
}

// The prefix tells the two states apart in the test name, for example "Choosing_HangOnZero" and
// "Connected_WhoAreYouZero".
std::string ClientCaseName(const ::testing::TestParamInfo<std::tuple<bool, BadCase>>& info) {
  return std::string(std::get<0>(info.param) ? "Choosing_" : "Connected_") +
         std::get<1>(info.param).name;
}

// Before the welcome: everything but "WhoAreYou" with its number is out of place.
INSTANTIATE_TEST_SUITE_P(
    BeforeWelcome, NetLobbyClientBadTest,
    ::testing::Combine(
        ::testing::Values(false),
        ::testing::Values(
            BadCase{"ListTooEarly", kGoodList},
            BadCase{"HangOnTooEarly", "HangOn,2"},
            BadCase{"SplinesTooEarly", "ReticulatingSplines"},
            BadCase{"WhoAreYouNoNumber", "WhoAreYou"}, BadCase{"WhoAreYouZero", "WhoAreYou,0"},
            BadCase{"WhoAreYouSeven", "WhoAreYou,7"}, BadCase{"WhoAreYouExtra", "WhoAreYou,1,2"},
            BadCase{"WhoAreYouWord", "WhoAreYou,x"})),
    ClientCaseName);

// A full list has six seats of name, color and kind, 18 fields; ListShort has 17 and ListLong 19.
// These lists say "P5" where the good one says "Player 5", so a list stored field by field before
// a late error, as in ListKindNegative, would show up as a renamed seat.
INSTANTIATE_TEST_SUITE_P(
    WhileChoosing, NetLobbyClientBadTest,
    ::testing::Combine(
        ::testing::Values(true),
        ::testing::Values(
            BadCase{"ListShort", "PlayerList,Hosty,1,1,Seat2,3,4,Robo,5,2,Seat4,9,4,P5,7,0,P6,4"},
            BadCase{"ListLong", "PlayerList,Hosty,1,1,Seat2,3,4,Robo,5,2,Seat4,9,4,P5,7,0,P6,4,0,x"},
            BadCase{"ListColorZero", "PlayerList,Hosty,0,1,Seat2,3,4,Robo,5,2,Seat4,9,4,P5,7,0,P6,4,0"},
            BadCase{"ListColor13", "PlayerList,Hosty,1,1,Seat2,13,4,Robo,5,2,Seat4,9,4,P5,7,0,P6,4,0"},
            BadCase{"ListKindFive", "PlayerList,Hosty,1,1,Seat2,3,5,Robo,5,2,Seat4,9,4,P5,7,0,P6,4,0"},
            BadCase{"ListKindNegative", "PlayerList,Hosty,1,1,Seat2,3,4,Robo,5,2,Seat4,9,4,P5,7,0,P6,4,-1"},
            BadCase{"ListKindEmpty", "PlayerList,Hosty,1,1,Seat2,3,,Robo,5,2,Seat4,9,4,P5,7,0,P6,4,0"},
            BadCase{"ListLeadingZero", "PlayerList,Hosty,01,1,Seat2,3,4,Robo,5,2,Seat4,9,4,P5,7,0,P6,4,0"},
            BadCase{"ListLongName", "PlayerList," + kLongName +
                                        ",1,1,Seat2,3,4,Robo,5,2,Seat4,9,4,P5,7,0,P6,4,0"},
            BadCase{"ListQuoteInName",
                    "PlayerList,Ho\"sty,1,1,Seat2,3,4,Robo,5,2,Seat4,9,4,P5,7,0,P6,4,0"},
            BadCase{"HangOnNoSlot", "HangOn"}, BadCase{"HangOnZero", "HangOn,0"},
            BadCase{"HangOnSeven", "HangOn,7"}, BadCase{"HangOnExtra", "HangOn,2,3"},
            BadCase{"WhoAreYouAgain", "WhoAreYou,1"},
            BadCase{"SplinesExtra", "ReticulatingSplines,now"},
            BadCase{"HostKeyword", "IWillBe,2,Ann"}, BadCase{"Unknown", "Zap"})),
    ClientCaseName);

TEST(NetLobbyClientStateTest, HangOnAfterTheSeatIsGrantedIsIgnored) {
  LobbyProgram client{kNetClient};
  RawPeer peer;
  client.lobby.OpenAsClient();
  auto [hostEnd, clientEnd] = MakeMemoryConnectionPair();
  peer.end = std::move(hostEnd);
  ASSERT_TRUE(client.lobby.Joined(std::move(clientEnd)));
  int seq = 0;
  // Raises the number on each call, so each message waits for an ack of its own.
  auto send = [&](const std::string& body) {
    peer.SendMessage(++seq, body);
    const std::string ack = AckPayload(seq);
    return PumpUntil({&client}, [&] {
      peer.Collect();
      return peer.Got(ack);
    });
  };
  ASSERT_TRUE(send("WhoAreYou,1"));
  ASSERT_TRUE(send("PlayerList,Hosty,1,1,Seat2,3,4,Robo,5,2,Seat4,9,4,P5,7,0,P6,4,0"));
  ASSERT_TRUE(send("HangOn,2"));
  ASSERT_EQ(client.lobby.MyClientIndex(), 2);
  // Slot 4 is a network seat in the list, so only the seat already granted makes this message out
  // of place.
  ASSERT_TRUE(send("HangOn,4"));
  EXPECT_EQ(client.lobby.MyClientIndex(), 2);
  // The fanfare carries the color of slot 2, which the list gives as 3, not the slot number. A
  // single entry shows the second "HangOn" played nothing.
  EXPECT_EQ(client.listener.fanfares, std::vector<int>{3});
  EXPECT_EQ(client.state.NetState, kNetStateSeated);
}

}  // namespace
}  // namespace tumbra
