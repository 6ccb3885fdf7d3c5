// What a client sends to a host whose lobby is open: the host takes only what fits the sender
// and its state, answers or drops the rest, and never crashes, whatever arrives in whatever
// pieces. Slot 1 is a computer, slot 2 waits for a network player, the rest are empty.
#include "app/game.h"
#include "app/network_window.h"
#include "fuzz_input.h"
#include "net_peer.h"
#include "platform/scripted_network.h"
#include "program_snapshot.h"

namespace {

tumbra::fuzz::FuzzProgram& Host() {
  using namespace tumbra;
  static fuzz::FuzzProgram* host = [] {
    auto* p = new fuzz::FuzzProgram;
    GameState& s = p->game.state;
    s.NetPort = 3737;
    s.AckTimeout = 250;
    fuzz::SeatComputerAndClient(s);
    s.NetRole = kNetHost;
    p->Keep();
    return p;
  }();
  return *host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbra;
  fuzz::FuzzProgram& host = Host();
  ScriptedNetwork sockets;
  Game& g = host.Begin(sockets);
  ScriptedPlatform& platform = host.platform;
  GameState& s = g.state;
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
  host.End();
  return 0;
}
