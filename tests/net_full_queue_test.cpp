// A queue of 15 unacknowledged messages makes the next one wait for an acknowledgement, letting
// events run. Found by the host's lobby harness: a client's burst of seat requests for a
// computer's seat, each answered with a fresh seat list, filled the host's queue to it while the
// client's acknowledgements lay behind the rest of the burst, where the wait cannot take them;
// the host waited for good. Now it gives such a client up after kFullQueueGiveUpMs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net_lobby_fixture.h"
#include "platform/scripted_platform.h"

namespace tumbra {
namespace {

struct HostWithPlatform {
  HostWithPlatform() {
    SetUpHostSlots(state);
    lobby.OpenAsHost();
  }
  // One pump tick, a millisecond of the desktop's clock.
  void Tick() {
    platform.clockMs += 1;
    net.PumpNetwork(lobby);
  }
  RawPeer Join() {
    auto [hostEnd, peerEnd] = MakeMemoryConnectionPair();
    RawPeer peer;
    peer.end = std::move(peerEnd);
    lobby.AcceptClient(std::move(hostEnd));
    return peer;
  }

  ScriptedPlatform platform;
  GameState state;
  NetTransport net{kNetHost, &platform};
  RecordingListener listener;
  NetLobby lobby{state, net, &listener, &platform};
};

TEST(NetFullQueueGiveUpTest, ABurstOfRequestsForAComputersSeatDropsTheClientInsteadOfHoldingTheHost) {
  HostWithPlatform host;
  RawPeer client = host.Join();
  // An honest client: it acknowledges whatever reaches it, also while the host waits.
  bool heldForGood = false;
  host.platform.onDoEvents = [&] {
    client.Collect();
    if (host.platform.clockMs > 10 * kFullQueueGiveUpMs && !heldForGood) {
      heldForGood = true;
      client.end->Close();  // lets the test end
    }
  };
  std::string burst;
  for (int seq = 1; seq <= 20; ++seq) burst += BuildFrame(MessagePayload(seq, "IWillBe,3,Ann"));
  client.SendBytes(burst);
  for (int tick = 0; tick < 200; ++tick) {
    host.Tick();
    client.Collect();
  }

  EXPECT_FALSE(heldForGood);
  EXPECT_FALSE(client.end->IsOpen());
  EXPECT_FALSE(host.net.IsConnected(1));
  EXPECT_EQ(host.state.Players[3].PlayerKind, kKindComputer);
  EXPECT_EQ(host.state.Players[3].PlayerName, "Robo");
  EXPECT_EQ(host.state.NetState, kNetStateWaitingPlayers);

  // The lobby goes on: the next client is welcomed and takes an open seat.
  RawPeer next = host.Join();
  ASSERT_TRUE(PumpUntil({}, [&] {
    host.Tick();
    next.Collect();
    return next.Bodies().size() >= 2;
  }));
  next.SendMessage(1, "IWillBe,2,Bea");
  ASSERT_TRUE(PumpUntil({}, [&] {
    host.Tick();
    next.Collect();
    return host.state.Players[2].PlayerName == "Bea";
  }));
}

}  // namespace
}  // namespace tumbra
