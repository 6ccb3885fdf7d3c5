// A host and two clients in one process, joined by in-memory connections and driven only by
// their pumps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/frame.h"
#include "net/payload.h"
#include "net/transport.h"
#include "net_fixture.h"
#include "platform/scripted_connection.h"
#include "platform/scripted_platform.h"

namespace tumbra {
namespace {

class NetHostClientsTest : public ::testing::Test {
 protected:
  NetHostClientsTest() {
    for (int i = 0; i < 2; ++i) {
      auto [hostEnd, clientEnd] = MakeMemoryConnectionPair();
      hostEnds[i] = hostEnd.get();
      host.Attach(i + 1, std::move(hostEnd));
      host.SetNetArray(i + 1, 99);  // accepted, no seat yet
      clients[i]->Attach(0, std::move(clientEnd));
    }
  }

  void PumpAll(int ticks) {
    for (int t = 0; t < ticks; ++t) {
      host.PumpNetwork(hostHandler);
      clientA.PumpNetwork(handlerA);
      clientB.PumpNetwork(handlerB);
    }
  }

  NetTransport host{kNetHost};
  NetTransport clientA{kNetClient};
  NetTransport clientB{kNetClient};
  NetTransport* clients[2] = {&clientA, &clientB};
  MemoryConnection* hostEnds[2] = {nullptr, nullptr};
  RecordingHandler hostHandler{host};
  RecordingHandler handlerA{clientA};
  RecordingHandler handlerB{clientB};
};

TEST_F(NetHostClientsTest, MessagesFlowBothWaysInTheOrderQueued) {
  host.QueueMessage(1, "WhoAreYou,1");
  host.QueueMessage(2, "WhoAreYou,2");
  host.QueueMessage(1, "PlayerList,x");
  clientA.QueueMessage(0, "IWillBe,3,Anna");
  clientB.QueueMessage(0, "IWillBe,5,Bert");
  clientB.QueueMessage(0, "BuhBump");
  PumpAll(10);

  EXPECT_EQ(handlerA.Bodies(), (std::vector<std::string>{"WhoAreYou,1", "PlayerList,x"}));
  EXPECT_EQ(handlerB.Bodies(), std::vector<std::string>{"WhoAreYou,2"});
  ASSERT_EQ(hostHandler.received.size(), 3u);
  // Each message reaches the host under the connection it came in on.
  std::vector<std::pair<int, std::string>> atHost;
  for (const auto& r : hostHandler.received) atHost.emplace_back(r.connection, r.body);
  EXPECT_EQ(atHost, (std::vector<std::pair<int, std::string>>{
                        {1, "IWillBe,3,Anna"}, {2, "IWillBe,5,Bert"}, {2, "BuhBump"}}));
  // The host's numbers come from one counter across its connections.
  EXPECT_EQ(handlerA.received[0].seq, 1);
  EXPECT_EQ(handlerB.received[0].seq, 2);
  EXPECT_EQ(handlerA.received[1].seq, 3);
  for (int c : {1, 2}) EXPECT_TRUE(host.MsgQ(c).Empty()) << c;
  EXPECT_TRUE(clientA.MsgQ(0).Empty());
  EXPECT_TRUE(clientB.MsgQ(0).Empty());
}

TEST_F(NetHostClientsTest, TheHostSendsNothingOnARowWithoutAClient) {
  host.SetNetArray(2, 0);
  host.QueueMessage(2, "BuhBump");
  PumpAll(600);
  EXPECT_TRUE(handlerB.received.empty());
  host.SetNetArray(2, 99);
  PumpAll(2);
  EXPECT_EQ(handlerB.Bodies(), std::vector<std::string>{"BuhBump"});
}

TEST_F(NetHostClientsTest, AClientGoneWithoutAGoodbyeCountsAsOneAfterItsLastMessages) {
  clientA.QueueMessage(0, "BuhBump");
  clientA.PumpNetwork(handlerA);  // on the wire
  hostEnds[0]->Close();           // and then the link breaks
  host.PumpNetwork(hostHandler);
  EXPECT_EQ(hostHandler.Bodies(), std::vector<std::string>{"BuhBump"});
  EXPECT_TRUE(hostHandler.goodbyes.empty());
  PumpAll(5);
  EXPECT_EQ(hostHandler.goodbyes, std::vector<int>{1});
  EXPECT_FALSE(host.IsConnected(1));
  // The other client carries on.
  host.QueueMessage(2, "BuhBump");
  PumpAll(2);
  EXPECT_EQ(handlerB.Bodies(), std::vector<std::string>{"BuhBump"});
  // The client sees the loss too.
  EXPECT_EQ(handlerA.goodbyes, std::vector<int>{0});
}

TEST_F(NetHostClientsTest, TheHostsGoodbyeGoesToEveryClientWithARow) {
  host.SetNetArray(2, 0);
  host.BroadcastGoodbye();
  PumpAll(1);
  EXPECT_EQ(handlerA.goodbyes, std::vector<int>{0});
  EXPECT_TRUE(handlerB.goodbyes.empty());
}

TEST_F(NetHostClientsTest, AnOversizedBufferDropsOnlyThatClient) {
  MemoryConnection* rawB = nullptr;
  auto [hostEnd, rogue] = MakeMemoryConnectionPair();
  rawB = rogue.get();
  host.Attach(2, std::move(hostEnd));
  rawB->Send("$1@" + std::string(kMaxFrameLength, 'z'));
  host.QueueMessage(1, "BuhBump");
  PumpAll(2);
  EXPECT_FALSE(rawB->IsOpen());
  EXPECT_EQ(hostHandler.goodbyes, std::vector<int>{2});
  EXPECT_TRUE(host.IsConnected(1));
  EXPECT_EQ(handlerA.Bodies(), std::vector<std::string>{"BuhBump"});
}

TEST_F(NetHostClientsTest, AFullQueueWaitsWhileEventsRunUntilASlotFrees) {
  ScriptedPlatform platform;
  NetTransport waiting{kNetClient, &platform};
  RecordingHandler waitingHandler{waiting};
  auto [hostEnd, clientEnd] = MakeMemoryConnectionPair();
  host.Attach(2, std::move(hostEnd));
  waiting.Attach(0, std::move(clientEnd));
  // The events that run while it waits include both pumps.
  platform.onDoEvents = [&] {
    waiting.PumpNetwork(waitingHandler);
    host.PumpNetwork(hostHandler);
  };
  for (int i = 1; i <= kQueueSlots; ++i) waiting.QueueMessage(0, "Row," + std::to_string(i));
  EXPECT_EQ(platform.doEventsCalls, 0);
  EXPECT_EQ(waiting.QueueMessage(0, "Row,16"), QueueResult::kQueued);
  EXPECT_GT(platform.doEventsCalls, 0);
  // Row 1 was taken and acknowledged, which freed the slot.
  ASSERT_FALSE(hostHandler.Bodies().empty());
  EXPECT_EQ(hostHandler.Bodies().front(), "Row,1");
  EXPECT_EQ(waiting.MsgQ(0).Slot(15), AddChecksum("16@Row,16"));
}

// A wait that began inside the waiting side's own pump (a host relaying a move), where that pump
// cannot run again: the head still goes out and the acknowledgement still frees the slot.
TEST_F(NetHostClientsTest, AFullQueueWaitingInsideItsOwnPumpStillEnds) {
  ScriptedPlatform platform;
  NetTransport waiting{kNetClient, &platform};
  auto [hostEnd, clientEnd] = MakeMemoryConnectionPair();
  host.Attach(2, std::move(hostEnd));
  waiting.Attach(0, std::move(clientEnd));
  int rounds = 0;
  platform.onDoEvents = [&] {
    host.PumpNetwork(hostHandler);
    if (++rounds > 10000) platform.quitRequested = true;  // a hang ends the test, failed
  };
  for (int i = 1; i <= kQueueSlots; ++i) waiting.QueueMessage(0, "Row," + std::to_string(i));
  EXPECT_EQ(waiting.QueueMessage(0, "Row,16"), QueueResult::kQueued);
  EXPECT_FALSE(platform.quitRequested);
  EXPECT_EQ(hostHandler.Bodies(), (std::vector<std::string>{"Row,1"}));
}

// A desktop whose sleeps take no time (the console's): the clock moves only as events run.
class TimelessPlatform : public ScriptedPlatform {
 public:
  void Sleep(int /*ms*/) override {}
};

// The wait's resend timer counts milliseconds, not turns of its loop, so a host waiting on a
// slow client does not bury it in copies of the head.
TEST(NetFullQueueWait, ResendsItsHeadByTheClockNotByTheTurnsOfItsLoop) {
  TimelessPlatform platform;
  NetTransport waiting{kNetClient, &platform};
  waiting.SetAckTimeout(4);
  auto [farEnd, clientEnd] = MakeMemoryConnectionPair();
  waiting.Attach(0, std::move(clientEnd));
  for (int i = 1; i <= kQueueSlots; ++i) waiting.QueueMessage(0, "Row," + std::to_string(i));
  int turns = 0;
  std::string wire;
  platform.onDoEvents = [&] {
    wire += farEnd->Receive();
    ++turns;
    if (turns % 100 == 0) platform.clockMs += 1;
    if (turns == 4000) {
      // The far end finally takes the head: 40 ms have passed.
      const std::string head = waiting.MsgQ(0).Head();
      const std::size_t at = head.find('@') + 1;
      const std::int32_t seq = std::stoi(head.substr(at, head.find('@', at) - at));
      farEnd->Send(BuildFrame(AckPayload(seq)));
    }
  };
  EXPECT_EQ(waiting.QueueMessage(0, "Row,16"), QueueResult::kQueued);
  EXPECT_GE(turns, 4000);
  // Once at the start of the wait, then every fourth millisecond: about ten copies, not 4000.
  std::size_t copies = 0;
  for (std::size_t at = wire.find("Row,1%"); at != std::string::npos;
       at = wire.find("Row,1%", at + 1))
    ++copies;
  EXPECT_GE(copies, 8u);
  EXPECT_LE(copies, 12u);
}

// A corrupted frame on the way from the host to a client is dropped there; the host's resend
// after AckTimeout ticks brings it through.
TEST(NetResend, AFrameCorruptedOnTheWayIsDeliveredByTheResend) {
  NetTransport host{kNetHost};
  NetTransport client{kNetClient};
  RecordingHandler hostHandler{host};
  RecordingHandler clientHandler{client};
  auto [hostEnd, wireAtHost] = MakeMemoryConnectionPair();
  auto [wireAtClient, clientEnd] = MakeMemoryConnectionPair();
  host.Attach(1, std::move(hostEnd));
  host.SetNetArray(1, 1);
  host.SetAckTimeout(4);
  client.Attach(0, std::move(clientEnd));
  host.QueueMessage(1, "BuhBump");

  bool corrupted = false;
  std::vector<int> deliveredAt;
  for (int tick = 1; tick <= 12; ++tick) {
    host.PumpNetwork(hostHandler);
    std::string down = wireAtHost->Receive();
    if (!down.empty() && !corrupted) {
      down[down.size() - 2] = 'q';  // a flipped character in the payload
      corrupted = true;
    }
    wireAtClient->Send(down);
    wireAtHost->Send(wireAtClient->Receive());
    const std::size_t before = clientHandler.received.size();
    client.PumpNetwork(clientHandler);
    if (clientHandler.received.size() > before) deliveredAt.push_back(tick);
  }
  EXPECT_TRUE(corrupted);
  // Sent at tick 1 (corrupted), again at tick 5; acknowledged, so not again at tick 9.
  EXPECT_EQ(deliveredAt, std::vector<int>{5});
  EXPECT_EQ(clientHandler.Bodies(), std::vector<std::string>{"BuhBump"});
  EXPECT_TRUE(host.MsgQ(1).Empty());
}

}  // namespace
}  // namespace tumbra
