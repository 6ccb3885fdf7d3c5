// A host and two clients through the lobby: seat lists, choosing, races for a seat, leaving on
// either side, and the host's "ReticulatingSplines" once the seats are full.
#include <gtest/gtest.h>

#include <algorithm>

#include "net_lobby_fixture.h"
#include "platform/scripted_platform.h"

namespace tumbra {
namespace {

// Runs a host and two clients in one process over in-memory connections, and nothing moves until a
// test pumps them. Slots 2 and 4 are open: a client asks with RequestColor, the host grants the
// seat or sends a new list, and filling both seats ends the choosing with "ReticulatingSplines".
// Tests wait for BothChoosing first, since a client needs its welcome and list before it can ask.
// The host accepts `a` as connection 1 and `b` as 2, and hostEnds keeps that order. The leaving
// tests build on the same setup, ending a connection by goodbye or by a bare close.
class NetLobbyFlowTest : public ::testing::Test {
 protected:
  NetLobbyFlowTest() {
    SetUpHostSlots(host.state);
    host.lobby.OpenAsHost();
    for (LobbyProgram* c : {&a, &b}) {
      c->lobby.OpenAsClient();
      auto [hostEnd, clientEnd] = MakeMemoryConnectionPair();
      // The pointer must be taken before the move below hands the connection to the host.
      hostEnds.push_back(hostEnd.get());
      EXPECT_NE(host.lobby.AcceptClient(std::move(hostEnd)), 0);
      EXPECT_TRUE(c->lobby.Joined(std::move(clientEnd)));
    }
  }

  bool Pump(const std::function<bool()>& done) { return PumpUntil({&host, &a, &b}, done); }
  // The welcome and the list are separate messages, so a client can be in the choosing state with
  // no seats to show yet; both are awaited.
  bool BothChoosing() {
    return Pump([&] {
      return a.state.NetState == kNetStateChoosing && b.state.NetState == kNetStateChoosing &&
             a.lobby.ListReceived() && b.lobby.ListReceived();
    });
  }
  bool Seated(LobbyProgram& c) {
    return Pump([&] { return c.state.NetState == kNetStateSeated; });
  }
  static int Count(const std::string& bytes, const std::string& what) {
    int n = 0;
    // Searches on from one character past each match, so overlapping matches count too.
    for (std::size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) {
      ++n;
    }
    return n;
  }

  // The host lets events run while its goodbyes leave; the pumps run among them.
  ScriptedPlatform hostPlatform;
  // Declared after hostPlatform because it keeps that address: members are built in order and
  // destroyed in reverse, so the platform outlives the host.
  LobbyProgram host{kNetHost, &hostPlatform};
  LobbyProgram a{kNetClient};
  LobbyProgram b{kNetClient};
  // Borrowed pointers to connections the host owns. Connection n is at index n - 1, and an entry
  // is good only while the host keeps that connection.
  std::vector<MemoryConnection*> hostEnds;
};

TEST_F(NetLobbyFlowTest, BothClientsSeeTheSeatsAndFillTheLobby) {
  ASSERT_TRUE(BothChoosing());
  for (LobbyProgram* c : {&a, &b}) {
    const LobbyWindowModel w = c->Window();
    EXPECT_EQ(w.rows[1].caption, "Hosty");
    EXPECT_EQ(w.rows[1].status, "Host");
    EXPECT_EQ(w.rows[2].status, "Available");
    EXPECT_EQ(w.rows[3].status, "Computer");
    EXPECT_EQ(w.rows[4].status, "Available");
    EXPECT_FALSE(w.rows[5].colorShown);
    // Slot 4 has color 9 in the host's table, so the row's background must come from entry 9 and
    // not entry 4.
    EXPECT_EQ(w.rows[4].back, c->state.ColorTable[9].fill);
  }
  EXPECT_EQ(host.SeatStatus(1), "Local");
  EXPECT_EQ(host.SeatStatus(2), "Waiting...");
  EXPECT_EQ(host.SeatStatus(4), "Waiting...");

  // kSent says only that the request went out; the seat is the client's once the host's answer has
  // been pumped through.
  ASSERT_EQ(a.lobby.RequestColor(2, "Anna"), ColorRequest::kSent);
  ASSERT_TRUE(Seated(a));
  // `b` learns of the grant from a later message, so it may still show "Available" when `a` is
  // already seated.
  ASSERT_TRUE(Pump([&] { return b.SeatStatus(2) == "Taken"; }));
  EXPECT_EQ(a.lobby.MyClientIndex(), 2);
  EXPECT_EQ(a.listener.fanfares, std::vector<int>{3});
  EXPECT_EQ(a.Window().statusText, "Please wait for others to join.");
  EXPECT_FALSE(a.Window().playerNameShown);
  EXPECT_EQ(host.SeatStatus(2), "Joined");
  EXPECT_EQ(host.Window().rows[2].caption, "Anna");
  EXPECT_EQ(b.Window().rows[2].caption, "Anna");
  EXPECT_EQ(host.SeatStatus(4), "Waiting...");
  EXPECT_EQ(b.SeatStatus(4), "Available");
  EXPECT_FALSE(host.lobby.AllSeatsTaken());
  // One of two open seats is filled, so the host's window must stay up; it hides once the second
  // is taken.
  EXPECT_EQ(host.listener.hides, 0);

  ASSERT_EQ(b.lobby.RequestColor(4, "Bert"), ColorRequest::kSent);
  ASSERT_TRUE(Seated(b));
  ASSERT_TRUE(Pump([&] {
    return !a.lobby.CancelShown() && !b.lobby.CancelShown() && a.SeatStatus(4) == "Taken";
  }));
  EXPECT_EQ(host.SeatStatus(2), "Joined");
  EXPECT_EQ(host.SeatStatus(4), "Joined");
  EXPECT_TRUE(host.lobby.AllSeatsTaken());
  EXPECT_EQ(host.listener.hides, 1);
  EXPECT_FALSE(host.lobby.WindowShown());
  EXPECT_EQ(host.Window().statusText, "Sending game data.  Please wait.");
  EXPECT_FALSE(host.Window().cancelShown);
  for (LobbyProgram* c : {&a, &b}) {
    EXPECT_EQ(c->Window().statusText, "The server is building the map.\nPlease wait.");
    EXPECT_FALSE(c->Window().cancelEnabled);
  }
  EXPECT_EQ(b.lobby.MyClientIndex(), 4);
  // NetArray maps a connection to its slot: connection 1 sits in slot 2 and connection 2 in slot
  // 4.
  EXPECT_EQ(host.net.NetArray(1), 2);
  EXPECT_EQ(host.net.NetArray(2), 4);
  // Said once on each connection, and the lobby takes no more clients.
  PumpTicks({&host, &a, &b}, 600);
  // The "@" and "%" tie the match to a whole message body at the end of a frame. The 600 ticks
  // before this leave time for a repeat, which would make the count 2.
  for (MemoryConnection* end : hostEnds) {
    EXPECT_EQ(Count(end->SentSoFar(), "@ReticulatingSplines%"), 1);
  }
  auto [late, lateClient] = MakeMemoryConnectionPair();
  EXPECT_EQ(host.lobby.AcceptClient(std::move(late)), 0);
}

TEST_F(NetLobbyFlowTest, ASeatTakenAMomentBeforeIsRefusedAndTheClientChoosesAgain) {
  ASSERT_TRUE(BothChoosing());
  // Both ask before either hears of the other; the host takes connection 1's first.
  ASSERT_EQ(a.lobby.RequestColor(2, "Anna"), ColorRequest::kSent);
  // No pump runs between the two requests, so `b` still sees slot 2 as available and its own lobby
  // lets the request out.
  ASSERT_EQ(b.lobby.RequestColor(2, "Bert"), ColorRequest::kSent);
  ASSERT_TRUE(Seated(a));
  // The pending slot goes back to 0 when the refusal arrives. Waiting on NetState would not do,
  // because `b` stays in the choosing state throughout.
  ASSERT_TRUE(Pump([&] { return b.lobby.PendingSlot() == 0; }));
  EXPECT_EQ(b.state.NetState, kNetStateChoosing);
  EXPECT_EQ(b.Window().statusText, "That color is unavailable.  Choose another.");
  EXPECT_EQ(b.listener.errors, 1);
  EXPECT_EQ(b.SeatStatus(2), "Taken");
  EXPECT_EQ(host.state.Players[2].PlayerName, "Anna");
  EXPECT_EQ(host.net.NetArray(2), kNoSeatYet);
  EXPECT_EQ(host.SeatStatus(4), "Waiting...");

  // Asking for the taken seat again is refused at once, without a message.
  EXPECT_EQ(b.lobby.RequestColor(2, "Bert"), ColorRequest::kUnavailable);
  // A client's only link is connection 0, so an empty queue there shows the second request stopped
  // inside the client.
  EXPECT_TRUE(b.net.MsgQ(0).Empty());
  ASSERT_EQ(b.lobby.RequestColor(4, "Bert"), ColorRequest::kSent);
  ASSERT_TRUE(Seated(b));
  ASSERT_TRUE(Pump([&] { return host.listener.hides == 1; }));
  EXPECT_EQ(host.SeatStatus(4), "Joined");
  EXPECT_EQ(host.state.Players[4].PlayerName, "Bert");
}

enum class Departure { kGoodbye, kClosedWithoutGoodbye };

class NetLobbyLeaveTest : public NetLobbyFlowTest,
                          public ::testing::WithParamInterface<Departure> {
 protected:
  // Ends the client's part in one of two ways. `connection` must be the row that belongs to `c`,
  // since the bare close works on the host's end and does not touch `c` itself.
  void Leave(LobbyProgram& c, int connection) {
    if (GetParam() == Departure::kGoodbye) {
      c.lobby.LeaveNetworkGame();
      EXPECT_EQ(c.listener.left, 1);
      EXPECT_EQ(c.state.NetState, kNetStateIdle);
      EXPECT_EQ(c.state.NetRole, kNetNone);
    } else {
      // Connections count from 1 and the vector from 0, so connection 2 is hostEnds[1].
      hostEnds[connection - 1]->Close();
    }
  }
};

TEST_P(NetLobbyLeaveTest, AClientLeavingFreesItsSeatForTheOthers) {
  ASSERT_TRUE(BothChoosing());
  ASSERT_EQ(a.lobby.RequestColor(2, "Anna"), ColorRequest::kSent);
  ASSERT_TRUE(Seated(a));
  ASSERT_TRUE(Pump([&] { return b.SeatStatus(2) == "Taken"; }));

  Leave(a, 1);
  ASSERT_TRUE(Pump([&] { return b.SeatStatus(2) == "Available"; }));
  EXPECT_EQ(host.SeatStatus(2), "Waiting...");
  // 0 marks a free row, unlike kNoSeatYet, which marks a client that is connected but has not
  // chosen.
  EXPECT_EQ(host.net.NetArray(1), 0);
  EXPECT_FALSE(host.net.IsConnected(1));
  // The seat stays a network seat, so it is open for another player; once the lobby is full a
  // departure turns it over to the computer instead.
  EXPECT_EQ(host.state.Players[2].PlayerKind, kKindNetwork);
  EXPECT_EQ(b.listener.noServer, 0);
  EXPECT_EQ(host.state.NetState, kNetStateWaitingPlayers);

  // The freed seat can be taken again, and a newcomer gets the freed row.
  ASSERT_EQ(b.lobby.RequestColor(2, "Bert"), ColorRequest::kSent);
  ASSERT_TRUE(Seated(b));
  auto [fresh, freshClient] = MakeMemoryConnectionPair();
  // `b` still holds row 2, so the newcomer gets row 1, left by `a`, rather than row 3.
  EXPECT_EQ(host.lobby.AcceptClient(std::move(fresh)), 1);
}

TEST_P(NetLobbyLeaveTest, AClientLeavingBeforeChoosingFreesItsRow) {
  ASSERT_TRUE(BothChoosing());
  Leave(b, 2);
  // `b` had no seat, so no seat status changes when it goes; the freed row is the sign that the
  // host noticed.
  ASSERT_TRUE(Pump([&] { return host.net.NetArray(2) == 0; }));
  EXPECT_EQ(host.SeatStatus(2), "Waiting...");
  EXPECT_EQ(host.SeatStatus(4), "Waiting...");
  EXPECT_EQ(host.net.NetArray(1), kNoSeatYet);
  // The remaining client still chooses and fills one seat; the other stays open.
  ASSERT_EQ(a.lobby.RequestColor(4, "Anna"), ColorRequest::kSent);
  ASSERT_TRUE(Seated(a));
  EXPECT_FALSE(host.lobby.AllSeatsTaken());
  EXPECT_EQ(host.listener.hides, 0);
}

INSTANTIATE_TEST_SUITE_P(Departures, NetLobbyLeaveTest,
                         ::testing::Values(Departure::kGoodbye, Departure::kClosedWithoutGoodbye),
                         [](const auto& info) {
                           return info.param == Departure::kGoodbye ? std::string("Goodbye")
                                                                    : std::string("ClosedSilently");
                         });

TEST_F(NetLobbyFlowTest, TheHostLeavingGivesEveryClientNoServer) {
  ASSERT_TRUE(BothChoosing());
  ASSERT_EQ(a.lobby.RequestColor(2, "Anna"), ColorRequest::kSent);
  ASSERT_TRUE(Seated(a));  // a is seated, b still choosing

  host.lobby.LeaveNetworkGame();
  EXPECT_EQ(host.state.NetState, kNetStateIdle);
  EXPECT_EQ(host.state.NetRole, kNetNone);
  EXPECT_EQ(host.listener.left, 1);
  // The clients learn of it only when pumped, so the wait covers both of them, the seated one and
  // the one still choosing.
  ASSERT_TRUE(Pump([&] { return a.listener.left == 1 && b.listener.left == 1; }));
  for (LobbyProgram* c : {&a, &b}) {
    EXPECT_EQ(c->listener.noServer, 1);
    EXPECT_EQ(c->state.NetState, kNetStateIdle);
    EXPECT_EQ(c->state.NetRole, kNetNone);
    EXPECT_EQ(c->state.AppState, kAppRebuildTitle);
    EXPECT_FALSE(c->net.IsConnected(0));
  }
}

TEST_F(NetLobbyFlowTest, AHostThatHasSaidGoodbyeActsOnNothingThatStillArrives) {
  ASSERT_TRUE(BothChoosing());
  ASSERT_EQ(a.lobby.RequestColor(2, "Anna"), ColorRequest::kSent);
  ASSERT_TRUE(Seated(a));
  // b's choice of the last seat is on the wire when the host leaves.
  ASSERT_EQ(b.lobby.RequestColor(4, "Bert"), ColorRequest::kSent);
  // Pumping `b` alone puts its request on the wire while the host has not read it yet. Without
  // this the request would still sit in the client's queue.
  b.net.PumpNetwork(b.lobby);
  int waits = 0;
  // LeaveNetworkGame calls this while it waits, so the host is pumped from inside its own leaving
  // and receives the choice at that moment.
  hostPlatform.onDoEvents = [&] {
    ++waits;
    PumpTicks({&host, &a, &b}, 1);
  };
  host.lobby.LeaveNetworkGame();
  EXPECT_EQ(waits, 30);
  // Thirty waits on a clock that starts at zero and ends at 600 come to 20 ms each.
  EXPECT_EQ(hostPlatform.clockMs, 600);
  // A grant would have put "Bert" here and, as the last open seat, hidden the window and started
  // the game. The checks below rule out each of those.
  EXPECT_EQ(host.state.Players[4].PlayerName, "Seat4");
  EXPECT_EQ(host.listener.hides, 0);
  EXPECT_EQ(host.listener.left, 1);
  EXPECT_FALSE(host.state.StartingGame);
  for (int c = 1; c <= kNetRows; ++c) EXPECT_EQ(host.net.NetArray(c), 0) << c;
  EXPECT_EQ(b.state.NetState, kNetStateIdle);
  EXPECT_EQ(b.listener.noServer, 1);
  EXPECT_TRUE(b.listener.fanfares.empty());
}

TEST_F(NetLobbyFlowTest, AClientAfterLeavingSaysNoMoreAndSeesNoServerNoMore) {
  ASSERT_TRUE(BothChoosing());
  a.lobby.LeaveNetworkGame();
  host.lobby.LeaveNetworkGame();
  PumpTicks({&host, &a, &b}, 10);
  // The client that left first does not hear the host go.
  EXPECT_EQ(a.listener.noServer, 0);
  // One and not two: the host's departure must not end the game a second time for a client that
  // has already left.
  EXPECT_EQ(a.listener.left, 1);
  EXPECT_EQ(b.listener.noServer, 1);
}

TEST_F(NetLobbyFlowTest, AClientLeavingAfterTheLobbyIsFullLeavesItsSeatToTheComputer) {
  ASSERT_TRUE(BothChoosing());
  ASSERT_EQ(a.lobby.RequestColor(2, "Anna"), ColorRequest::kSent);
  ASSERT_EQ(b.lobby.RequestColor(4, "Bert"), ColorRequest::kSent);
  // The Cancel button goes away when "ReticulatingSplines" arrives, so this waits until both
  // clients are past choosing.
  ASSERT_TRUE(Pump([&] { return !a.lobby.CancelShown() && !b.lobby.CancelShown(); }));
  // Everything sent to `b` so far. Comparing the whole text at the end catches any further byte,
  // not only a seat list.
  const std::string sentToB = hostEnds[1]->SentSoFar();

  hostEnds[0]->Close();
  ASSERT_TRUE(Pump([&] { return host.net.NetArray(1) == 0; }));
  PumpTicks({&host, &a, &b}, 10);
  // While choosing was still open this seat would have stayed kKindNetwork. With the lobby full
  // nobody can take it any more, so the computer plays it.
  EXPECT_EQ(host.state.Players[2].PlayerKind, kKindComputer);
  EXPECT_EQ(host.state.Players[2].PlayerPersonality, 1);
  EXPECT_EQ(host.state.Players[4].PlayerKind, kKindNetwork);
  // The others are past choosing: no seat list goes out any more.
  EXPECT_EQ(hostEnds[1]->SentSoFar(), sentToB);
}

TEST(NetLobbyNoServerTest, AHostGoneBeforeItsWelcomeEndsTheClientsGame) {
  LobbyProgram client{kNetClient};
  client.lobby.OpenAsClient();
  auto [hostEnd, clientEnd] = MakeMemoryConnectionPair();
  ASSERT_TRUE(client.lobby.Joined(std::move(clientEnd)));
  // There is no host lobby here, only the bare end of the connection. It closes before any
  // "WhoAreYou", so the client has to notice the loss while it is still waiting for its welcome.
  hostEnd->Close();
  ASSERT_TRUE(PumpUntil({&client}, [&] { return client.listener.left == 1; }));
  EXPECT_EQ(client.listener.noServer, 1);
  EXPECT_EQ(client.state.NetState, kNetStateIdle);
  EXPECT_EQ(client.state.NetRole, kNetNone);
}

TEST_F(NetLobbyFlowTest, TheHostSendsReticulatingSplinesToUnseatedConnectionsToo) {
  RawPeer watcher;
  auto [hostEnd, watcherEnd] = MakeMemoryConnectionPair();
  watcher.end = std::move(watcherEnd);
  // The fixture's clients hold rows 1 and 2, so the watcher gets row 3. It never asks for a seat.
  ASSERT_EQ(host.lobby.AcceptClient(std::move(hostEnd)), 3);
  ASSERT_TRUE(BothChoosing());
  ASSERT_EQ(a.lobby.RequestColor(2, "Anna"), ColorRequest::kSent);
  ASSERT_EQ(b.lobby.RequestColor(4, "Bert"), ColorRequest::kSent);
  ASSERT_TRUE(Pump([&] {
    // Collecting on every tick also acknowledges what came in, so the host sees this peer answer
    // like any other.
    watcher.Collect();
    const std::vector<std::string> got = watcher.Bodies();
    return std::find(got.begin(), got.end(), "ReticulatingSplines") != got.end();
  }));
  // The number in the welcome is the connection's row, 3 here, and not a slot.
  EXPECT_EQ(watcher.Bodies().front(), "WhoAreYou,3");
  EXPECT_EQ(host.net.NetArray(3), kNoSeatYet);
}

}  // namespace
}  // namespace tumbra
