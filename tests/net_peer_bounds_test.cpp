// What one peer can make a program hold and do: a flood is read only as fast as its frames are
// taken, and a host shows and relays only so many chat lines a second from one connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/frame.h"
#include "net/payload.h"
#include "net/receive_buffer.h"
#include "net/transport.h"
#include "net_fixture.h"
#include "platform/scripted_connection.h"
#include "platform/scripted_platform.h"

namespace tumbra {
namespace {

std::string ChatFrames(int count, std::size_t length, int sender) {
  std::string stream;
  for (int i = 0; i < count; ++i) {
    std::string text = std::to_string(i) + ":";
    text.resize(length, 'w');
    stream += BuildFrame(ChatPayload(sender, text));
  }
  return stream;
}

TEST(NetPeerBounds, AFloodIsReadOnlyAsFastAsItsFramesAreTakenAndNoneIsLost) {
  NetTransport client{kNetClient};
  RecordingHandler handler{client};
  auto [mine, theirs] = MakeMemoryConnectionPair();
  MemoryConnection* wire = mine.get();
  client.Attach(0, std::move(mine));
  constexpr int kFrames = 300;
  const std::string flood = ChatFrames(kFrames, 30000, 2);  // about 9 MB
  theirs->Send(flood);

  client.PumpNetwork(handler);
  EXPECT_LE(client.StringQ(0).Contents().size(), kMaxUnreadBytes);
  // What was not read yet waits on the peer's side of the link, not here.
  EXPECT_GE(wire->WaitingHere().size(), flood.size() - kMaxUnreadBytes);

  std::size_t mostHeld = 0;
  for (int tick = 1; tick < kFrames; ++tick) {
    client.PumpNetwork(handler);
    mostHeld = std::max(mostHeld, client.StringQ(0).Contents().size());
  }
  EXPECT_LE(mostHeld, kMaxUnreadBytes);
  EXPECT_TRUE(client.IsConnected(0));
  ASSERT_EQ(handler.chats.size(), static_cast<std::size_t>(kFrames));
  for (int i = 0; i < kFrames; ++i) {
    EXPECT_EQ(handler.chats[static_cast<std::size_t>(i)].text.rfind(std::to_string(i) + ":", 0),
              0u)
        << "frame " << i;
  }
}

TEST(NetPeerBounds, WhatWaitsBeyondTheBufferIsStillReadBeforeALossIsReported) {
  NetTransport client{kNetClient};
  RecordingHandler handler{client};
  auto [mine, theirs] = MakeMemoryConnectionPair();
  client.Attach(0, std::move(mine));
  theirs->Send(ChatFrames(20, 20000, 1) + BuildFrame(GoodbyePayload()));
  theirs->Close();
  Pump(client, handler, 40);
  EXPECT_EQ(handler.chats.size(), 20u);
  EXPECT_EQ(handler.goodbyes, std::vector<int>{0});
}

// A host whose client sends chat lines as fast as it can.
class NetChatRateTest : public ::testing::Test {
 protected:
  NetChatRateTest() {
    auto [hostEnd, clientEnd] = MakeMemoryConnectionPair();
    host.Attach(1, std::move(hostEnd));
    host.SetNetArray(1, 2);
    peer = std::move(clientEnd);
  }

  ScriptedPlatform platform;
  NetTransport host{kNetHost, &platform};
  RecordingHandler handler{host};
  std::unique_ptr<MemoryConnection> peer;
};

TEST_F(NetChatRateTest, AtMostTheAllowanceOfChatLinesASecondIsTakenFromOneConnection) {
  platform.clockMs = 5000;
  peer->Send(ChatFrames(3 * kMaxChatFramesPerSecond, 10, 2));
  Pump(host, handler, 3 * kMaxChatFramesPerSecond);
  EXPECT_EQ(handler.chats.size(), static_cast<std::size_t>(kMaxChatFramesPerSecond));

  // Within the same second nothing more; the next second brings a fresh allowance.
  platform.clockMs = 5999;
  peer->Send(ChatFrames(2, 10, 2));
  Pump(host, handler, 2);
  EXPECT_EQ(handler.chats.size(), static_cast<std::size_t>(kMaxChatFramesPerSecond));
  platform.clockMs = 6000;
  peer->Send(ChatFrames(2 * kMaxChatFramesPerSecond, 10, 2));
  Pump(host, handler, 2 * kMaxChatFramesPerSecond);
  EXPECT_EQ(handler.chats.size(), static_cast<std::size_t>(2 * kMaxChatFramesPerSecond));
}

TEST_F(NetChatRateTest, MessagesAmongTheDroppedChatLinesAreAllTaken) {
  platform.clockMs = 100;
  std::string stream;
  for (int i = 1; i <= 30; ++i) {
    stream += ChatFrames(1, 10, 2);
    stream += BuildFrame(MessagePayload(i, "BuhBump"));
  }
  peer->Send(stream);
  Pump(host, handler, 60);
  EXPECT_EQ(handler.chats.size(), static_cast<std::size_t>(kMaxChatFramesPerSecond));
  EXPECT_EQ(handler.received.size(), 30u);
}

TEST(NetPeerBounds, AClientTakesEveryLineItsHostRelays) {
  // The host relays every player's lines on one connection: a client does not count them.
  ScriptedPlatform platform;
  NetTransport client{kNetClient, &platform};
  RecordingHandler handler{client};
  auto [mine, theirs] = MakeMemoryConnectionPair();
  client.Attach(0, std::move(mine));
  theirs->Send(ChatFrames(6 * kMaxChatFramesPerSecond, 10, 0));
  Pump(client, handler, 6 * kMaxChatFramesPerSecond);
  EXPECT_EQ(handler.chats.size(), static_cast<std::size_t>(6 * kMaxChatFramesPerSecond));
}

}  // namespace
}  // namespace tumbra
