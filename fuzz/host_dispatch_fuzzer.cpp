// What a client sends to a host whose lobby is open: the host takes only what fits the sender
// and its state, answers or drops the rest, and never crashes, whatever arrives in whatever
// pieces. Slot 1 is a computer, slot 2 waits for a network player, the rest are empty.
#include "app/network_window.h"
#include "app/game.h"
#include "fuzz_input.h"
#include "platform/scripted_platform.h"
#include "net_peer.h"
#include "platform/scripted_network.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbra;
  // A program of its own for each input, so the connections and sequence numbers start
  // afresh; the lobby needs nothing of start-up but the network settings.
  ScriptedNetwork sockets;
  ScriptedPlatform platform;
  platform.network = &sockets;
  Game g(platform, 1);
  GameState& s = g.state;
  s.NetPort = 3737;
  s.AckTimeout = 250;
  s.Players[1].PlayerKind = kKindComputer;
  s.Players[1].PlayerPersonality = 4;
  s.Players[2].PlayerKind = kKindNetwork;
  for (int slot = 3; slot <= kNumSlots; ++slot) s.Players[slot].PlayerKind = kKindInactive;
  s.NetRole = kNetHost;
  OpenNetworkWindow(g);
  fuzz::FuzzPeer peer;
  peer.end = sockets.Connect("localhost", s.NetPort);
  fuzz::Expect(peer.end != nullptr);
  NetTimerTick(g);
  for (const std::string& bytes :
       fuzz::PeerSends(std::string_view(reinterpret_cast<const char*>(data), size))) {
    peer.end->Send(bytes);
    for (int tick = 0; tick < 3; ++tick) {
      platform.clockMs += 5;
      NetTimerTick(g);
      peer.AckWhatArrived();
    }
    if (s.NetRole != kNetHost) break;  // the host left the network game
  }
  return 0;
}
