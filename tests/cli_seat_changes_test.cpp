// The lines "tumbra-cli host" prints about its seats, from a lobby with two clients over
// in-memory connections.
#include <gtest/gtest.h>

#include <sstream>

#include "net_lobby_fixture.h"
#include "tools/cli/seat_changes.h"

namespace tumbra {
namespace {

class CliSeatChangesTest : public ::testing::Test {
 protected:
  // The clients are joined one after the other, each through its own pair of connected ends, one
  // moved to the host and one to the client. EXPECT is used because ASSERT cannot return from a
  // constructor.
  CliSeatChangesTest() {
    SetUpHostSlots(host.state);
    host.lobby.OpenAsHost();
    for (LobbyProgram* c : {&a, &b}) {
      c->lobby.OpenAsClient();
      auto [hostEnd, clientEnd] = MakeMemoryConnectionPair();
      EXPECT_NE(host.lobby.AcceptClient(std::move(hostEnd)), 0);
      EXPECT_TRUE(c->lobby.Joined(std::move(clientEnd)));
    }
  }

  // Runs all three programs together, since a request by one client needs the host to answer and
  // the other client to hear of it.
  bool Pump(const std::function<bool()>& done) { return PumpUntil({&host, &a, &b}, done); }
  bool Choosing(LobbyProgram& c) {
    return Pump([&] { return c.state.NetState == kNetStateChoosing && c.lobby.ListReceived(); });
  }
  std::string Report() {
    std::ostringstream out;
    changes.Report(out);
    return out.str();
  }

  LobbyProgram host{kNetHost};
  LobbyProgram a{kNetClient};
  LobbyProgram b{kNetClient};
  // Declared after host because it is built from host.lobby, and members are constructed in the
  // order they are declared.
  cli::SeatChanges changes{host.lobby};
};

TEST_F(CliSeatChangesTest, EachSeatTakenOrFreedIsOneLine) {
  ASSERT_TRUE(Choosing(a));
  ASSERT_TRUE(Choosing(b));
  EXPECT_EQ(Report(), "");  // connected clients without a seat are nobody's business yet

  ASSERT_EQ(a.lobby.RequestColor(2, "Anna"), ColorRequest::kSent);
  ASSERT_TRUE(Pump([&] { return a.lobby.MyClientIndex() == 2; }));
  EXPECT_EQ(Report(), "joined 2 Anna\n");
  // A second look with nothing new prints nothing: a report holds changes, not the current seats.
  EXPECT_EQ(Report(), "");

  a.lobby.LeaveNetworkGame();
  // Waits on the host's own view, since the report is drawn from the host's lobby.
  ASSERT_TRUE(Pump([&] { return host.lobby.ConnectionOfSlot(2) == 0; }));
  EXPECT_EQ(Report(), "left 2\n");
}

TEST_F(CliSeatChangesTest, ASeatThatChangedHandsBetweenTwoLooksGivesBothLines) {
  ASSERT_TRUE(Choosing(a));
  ASSERT_EQ(a.lobby.RequestColor(4, "Anna"), ColorRequest::kSent);
  ASSERT_TRUE(Pump([&] { return a.lobby.MyClientIndex() == 4; }));
  EXPECT_EQ(Report(), "joined 4 Anna\n");

  a.lobby.LeaveNetworkGame();
  // The second client may ask for seat 4 only once it has seen it open again. No report is taken
  // here, so both changes fall between two looks.
  ASSERT_TRUE(Pump([&] {
    return b.state.NetState == kNetStateChoosing &&
           b.state.Players[4].PlayerKind == kKindOpenNetworkSlot;
  }));
  ASSERT_EQ(b.lobby.RequestColor(4, "Bert"), ColorRequest::kSent);
  ASSERT_TRUE(Pump([&] { return b.lobby.MyClientIndex() == 4; }));
  // Seat 4 is taken at both looks, so the change shows in who holds it, and the leaving line comes
  // first.
  EXPECT_EQ(Report(), "left 4\njoined 4 Bert\n");
}

}  // namespace
}  // namespace tumbra
