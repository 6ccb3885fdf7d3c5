// Real sockets over the loopback: a listener and its clients, bytes both ways, closing and
// failing, and two transports talking through the pump. Waits are bounded loops of events.
#include "platform/qt_network.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "net/transport.h"
#include "net_fixture.h"
#include "platform/qt_console_platform.h"
#include "platform/qt_platform.h"

namespace tumbra {
namespace {

// Lets events run until `done` holds; a heartbeat wakes the wait, so a loop that never sees
// `done` ends after `rounds` beats instead of hanging.
bool RunEventsUntil(const std::function<bool()>& done, int rounds = 500) {
  QTimer heartbeat;
  heartbeat.start(10);
  for (int i = 0; i < rounds; ++i) {
    if (done()) return true;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return false;
}

// Receives into `into` until it holds `size` bytes or the wait gives up.
bool ReceiveAtLeast(Connection& from, std::string& into, std::size_t size) {
  return RunEventsUntil([&] {
    into += from.Receive();
    return into.size() >= size;
  });
}

std::unique_ptr<Connection> AcceptOne(Listener& listener) {
  std::unique_ptr<Connection> accepted;
  RunEventsUntil([&] {
    accepted = listener.Accept();
    return accepted != nullptr;
  });
  return accepted;
}

class QtNetworkTest : public ::testing::Test {
 protected:
  QtNetworkService net;
};

TEST_F(QtNetworkTest, TwoClientsByAddressAndByNameTalkBothWaysWithSplitWritesWhole) {
  std::unique_ptr<Listener> listener = net.Listen(0);
  ASSERT_TRUE(listener->IsListening()) << listener->ErrorText();
  ASSERT_GT(listener->Port(), 0);
  EXPECT_EQ(listener->Accept(), nullptr);

  std::unique_ptr<Connection> byAddress = net.Connect("127.0.0.1", listener->Port());
  std::unique_ptr<Connection> byName = net.Connect("localhost", listener->Port());
  std::vector<std::unique_ptr<Connection>> accepted;
  for (int i = 0; i < 2; ++i) {
    accepted.push_back(AcceptOne(*listener));
    ASSERT_NE(accepted.back(), nullptr) << "client " << i << " never arrived";
  }
  ASSERT_TRUE(RunEventsUntil([&] { return byAddress->IsOpen() && byName->IsOpen(); }));
  for (const auto& c : accepted) EXPECT_EQ(c->State(), ConnectionState::kOpen);

  // Each client names itself in pieces; 8-bit bytes and a zero pass unchanged.
  const std::string fromAddress = std::string("A$12@x", 6) + std::string("\0\x80\xff%", 4);
  const std::string fromName = "B$34@yz\xe9\x9f%";
  byAddress->Send(fromAddress.substr(0, 3));
  byName->Send(fromName.substr(0, 5));
  byAddress->Send(fromAddress.substr(3));
  byName->Send(fromName.substr(5));

  std::string got[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(ReceiveAtLeast(*accepted[i], got[i], 10)) << "got " << got[i].size();
  }
  // Accepting order need not be connecting order.
  if (got[0][0] == 'B') {
    std::swap(got[0], got[1]);
    std::swap(accepted[0], accepted[1]);
  }
  EXPECT_EQ(got[0], fromAddress);
  EXPECT_EQ(got[1], fromName);

  accepted[0]->Send("to ");
  accepted[1]->Send("to B");
  accepted[0]->Send("A\x85");
  std::string atAddress, atName;
  ASSERT_TRUE(ReceiveAtLeast(*byAddress, atAddress, 5));
  ASSERT_TRUE(ReceiveAtLeast(*byName, atName, 4));
  EXPECT_EQ(atAddress, "to A\x85");
  EXPECT_EQ(atName, "to B");
}

TEST_F(QtNetworkTest, ASocketHandsOverNoMoreThanAskedAndKeepsTheRestInOrder) {
  std::unique_ptr<Listener> listener = net.Listen(0);
  std::unique_ptr<Connection> client = net.Connect("127.0.0.1", listener->Port());
  std::unique_ptr<Connection> server = AcceptOne(*listener);
  ASSERT_NE(server, nullptr);
  ASSERT_TRUE(RunEventsUntil([&] { return client->IsOpen(); }));
  // Far more than the socket keeps unread, so it must go on reading as its buffer empties.
  std::string sent;
  for (int i = 0; sent.size() < 1000000; ++i) sent += std::to_string(i) + ",";
  client->Send(sent);
  std::string got;
  std::size_t largest = 0;
  ASSERT_TRUE(RunEventsUntil(
      [&] {
        for (std::string part; !(part = server->Receive(1000)).empty();) {
          largest = std::max(largest, part.size());
          got += part;
        }
        return got.size() >= sent.size();
      },
      5000))
      << "got " << got.size();
  EXPECT_EQ(got, sent);
  EXPECT_LE(largest, 1000u);
  EXPECT_EQ(server->Receive(0), "");
}

TEST(QtConsolePlatformSleep, SleepsOnTheRealClock) {
  // The engine sleeps while it waits for a peer (a full queue); without a real sleep that wait
  // spins a core.
  std::ostringstream messages;
  QtConsolePlatform platform(messages);
  const std::int64_t before = platform.NowMs();
  platform.Sleep(30);
  EXPECT_GE(platform.NowMs() - before, 30);
}

TEST_F(QtNetworkTest, ThePeerOfAClosedEndSeesItClosedAfterItsLastBytes) {
  enum class Ending { kClientCloses, kServerCloses, kClientDestroyed, kServerDestroyed };
  for (Ending ending : {Ending::kClientCloses, Ending::kServerCloses, Ending::kClientDestroyed,
                        Ending::kServerDestroyed}) {
    SCOPED_TRACE(static_cast<int>(ending));
    std::unique_ptr<Listener> listener = net.Listen(0);
    std::unique_ptr<Connection> client = net.Connect("127.0.0.1", listener->Port());
    std::unique_ptr<Connection> server = AcceptOne(*listener);
    ASSERT_NE(server, nullptr);
    ASSERT_TRUE(RunEventsUntil([&] { return client->IsOpen(); }));

    const bool clientEnds = ending == Ending::kClientCloses || ending == Ending::kClientDestroyed;
    std::unique_ptr<Connection>& closer = clientEnds ? client : server;
    std::unique_ptr<Connection>& other = clientEnds ? server : client;
    // Sent right before closing: still delivered, even when the end is thrown away at once.
    closer->Send("$SeeYa%");
    if (ending == Ending::kClientDestroyed || ending == Ending::kServerDestroyed) {
      closer.reset();
    } else {
      closer->Close();
      EXPECT_EQ(closer->State(), ConnectionState::kClosed);
      EXPECT_FALSE(closer->IsOpen());
    }

    // The last bytes stay readable after the peer is gone, and after this end closes too.
    EXPECT_TRUE(RunEventsUntil([&] { return other->State() == ConnectionState::kClosed; }));
    EXPECT_FALSE(other->IsOpen());
    other->Close();
    EXPECT_EQ(other->Receive(), "$SeeYa%");
    // Sending on a closed connection is quietly nothing.
    other->Send("late");
    EXPECT_EQ(other->Receive(), "");
  }
}

TEST_F(QtNetworkTest, ConnectingWhereNobodyListensEndsClosedWithoutEverOpening) {
  int freePort = 0;
  {
    std::unique_ptr<Listener> probe = net.Listen(0);
    freePort = probe->Port();
  }
  ASSERT_GT(freePort, 0);
  std::unique_ptr<Connection> c = net.Connect("127.0.0.1", freePort);
  bool everOpen = false;
  EXPECT_TRUE(RunEventsUntil([&] {
    everOpen = everOpen || c->IsOpen();
    return c->State() == ConnectionState::kClosed;
  }));
  EXPECT_FALSE(everOpen);
  c->Send("nobody");
  EXPECT_EQ(c->Receive(), "");

  // What cannot be asked for at all is closed at once.
  struct Case {
    std::string host;
    int port;
  };
  for (const Case& bad : std::vector<Case>{{"127.0.0.1", 0}, {"127.0.0.1", 65536},
                                           {"127.0.0.1", -1}, {"", freePort}}) {
    SCOPED_TRACE(bad.host + ":" + std::to_string(bad.port));
    EXPECT_EQ(net.Connect(bad.host, bad.port)->State(), ConnectionState::kClosed);
  }
}

TEST_F(QtNetworkTest, BytesSentWhileConnectingGoOutOnceOpen) {
  std::unique_ptr<Listener> listener = net.Listen(0);
  std::unique_ptr<Connection> client = net.Connect("localhost", listener->Port());
  ASSERT_EQ(client->State(), ConnectionState::kConnecting);
  EXPECT_FALSE(client->IsOpen());
  client->Send("$early");
  client->Send("%");
  // One given up while connecting is closed at once and stays so. It knocks on a listener of
  // its own, so the kernel's half-made connection cannot be the one accepted below.
  std::unique_ptr<Listener> other = net.Listen(0);
  std::unique_ptr<Connection> quitter = net.Connect("127.0.0.1", other->Port());
  quitter->Close();
  EXPECT_EQ(quitter->State(), ConnectionState::kClosed);
  std::unique_ptr<Connection> server = AcceptOne(*listener);
  ASSERT_NE(server, nullptr);
  std::string got;
  ASSERT_TRUE(ReceiveAtLeast(*server, got, 7));
  EXPECT_EQ(got, "$early%");
  EXPECT_EQ(quitter->State(), ConnectionState::kClosed);
}

TEST_F(QtNetworkTest, APortInUseOrOutOfRangeIsNotListenedOn) {
  std::unique_ptr<Listener> first = net.Listen(0);
  ASSERT_TRUE(first->IsListening());
  for (int port : {first->Port(), -1, 65536}) {
    SCOPED_TRACE(port);
    std::unique_ptr<Listener> again = net.Listen(port);
    EXPECT_FALSE(again->IsListening());
    EXPECT_EQ(again->Port(), 0);
    EXPECT_NE(again->ErrorText(), "");
    EXPECT_EQ(again->Accept(), nullptr);
  }
  // A listener that stopped takes no one new, and its port is free again.
  const int port = first->Port();
  first->Close();
  EXPECT_FALSE(first->IsListening());
  EXPECT_TRUE(net.Listen(port)->IsListening());
}

// A host and a client transport on one platform's sockets, pumped the way the network timer
// does, with the platform letting events run between ticks.
void ExchangeThroughThePump(Platform& platform) {
  NetworkService* net = platform.Network();
  ASSERT_NE(net, nullptr);
  std::unique_ptr<Listener> listener = net->Listen(0);
  ASSERT_TRUE(listener->IsListening());

  NetTransport host(kNetHost, &platform);
  NetTransport client(kNetClient, &platform);
  RecordingHandler atHost(host);
  RecordingHandler atClient(client);

  // The client attaches its connection and queues before the host has even answered.
  std::unique_ptr<Connection> toHost = net->Connect("localhost", listener->Port());
  ASSERT_EQ(toHost->State(), ConnectionState::kConnecting);
  ASSERT_TRUE(client.Attach(0, std::move(toHost)));
  ASSERT_EQ(client.QueueMessage(0, "Hello,Bully"), QueueResult::kQueued);
  std::unique_ptr<Connection> toClient;
  for (int i = 0; i < 100000 && !toClient; ++i) {
    client.PumpNetwork(atClient);
    toClient = listener->Accept();
    platform.DoEvents();
  }
  ASSERT_NE(toClient, nullptr);
  ASSERT_TRUE(host.Attach(1, std::move(toClient)));
  host.SetNetArray(1, 1);  // seated, so the host sends to it
  ASSERT_EQ(host.QueueMessage(1, "Welcome,3"), QueueResult::kQueued);

  auto settled = [&] {
    return atHost.received.size() == 1 && atClient.received.size() == 1 &&
           client.MsgQ(0).Empty() && host.MsgQ(1).Empty();
  };
  for (int i = 0; i < 100000 && !settled(); ++i) {
    host.PumpNetwork(atHost);
    client.PumpNetwork(atClient);
    platform.DoEvents();
  }
  ASSERT_TRUE(settled());
  EXPECT_EQ(atHost.received[0].connection, 1);
  EXPECT_EQ(atHost.received[0].body, "Hello,Bully");
  EXPECT_EQ(atClient.received[0].connection, 0);
  EXPECT_EQ(atClient.received[0].body, "Welcome,3");
  EXPECT_TRUE(atHost.goodbyes.empty());
  EXPECT_TRUE(atClient.goodbyes.empty());

  // The client says goodbye and hangs up at once: the host hears it once, and the row is free.
  client.BroadcastGoodbye();
  client.CloseConnection(0);
  for (int i = 0; i < 100000 && atHost.goodbyes.empty(); ++i) {
    host.PumpNetwork(atHost);
    platform.DoEvents();
  }
  // The loss of the connection that follows the goodbye is not a second one.
  for (int i = 0; i < 1000; ++i) {
    host.PumpNetwork(atHost);
    platform.DoEvents();
  }
  EXPECT_FALSE(host.IsConnected(1));
  EXPECT_EQ(atHost.goodbyes, std::vector<int>{1});
  EXPECT_EQ(atHost.received.size(), 1u);
}

TEST(QtNetworkTransportTest, TransportsExchangeAMessageAndItsAckOverTheProgramsSockets) {
  QtPlatform platform;
  ExchangeThroughThePump(platform);
}

TEST(QtNetworkTransportTest, TransportsExchangeAMessageAndItsAckOverTheConsoleSockets) {
  std::ostringstream messages;
  QtConsolePlatform platform(messages);
  ExchangeThroughThePump(platform);
  EXPECT_EQ(messages.str(), "");
}

TEST(QtNetworkTransportTest, AClientWhoseConnectingFailsHearsOneGoodbye) {
  std::ostringstream messages;
  QtConsolePlatform platform(messages);
  int freePort = 0;
  {
    std::unique_ptr<Listener> probe = platform.Network()->Listen(0);
    freePort = probe->Port();
  }
  NetTransport client(kNetClient, &platform);
  RecordingHandler atClient(client);
  client.Attach(0, platform.Network()->Connect("127.0.0.1", freePort));
  client.QueueMessage(0, "Hello,Bully");
  for (int i = 0; i < 100000 && atClient.goodbyes.empty(); ++i) {
    client.PumpNetwork(atClient);
    platform.DoEvents();
  }
  for (int i = 0; i < 100; ++i) client.PumpNetwork(atClient);
  EXPECT_EQ(atClient.goodbyes, std::vector<int>{0});
  EXPECT_FALSE(client.IsConnected(0));
}

}  // namespace
}  // namespace tumbra
