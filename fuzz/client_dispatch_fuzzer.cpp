// What a host sends to a client that joined it: the lobby's answers, the set-up transfer, then
// the moves, events and renames of a game under way. The client takes only what fits its state
// and never crashes, whatever arrives in whatever pieces. The seeds are what a real host sent
// to its client through a whole game.
#include "app/game_loop.h"
#include "app/network_window.h"
#include "app/new_game.h"
#include "fuzz_input.h"
#include "fx/debris.h"
#include "net_peer.h"
#include "platform/scripted_network.h"
#include "program_snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbra;
  static fuzz::FuzzProgram* client = [] {
    auto* p = new fuzz::FuzzProgram("client");
    p->Keep();
    return p;
  }();
  ScriptedNetwork sockets;
  std::unique_ptr<Listener> listener = sockets.Listen(3737);
  Game& g = client->Begin(sockets);
  ScriptedPlatform& platform = client->platform;
  // The waits for explosions let events run, as the desktop's would; here the fireworks are
  // over as soon as they start.
  platform.onDoEvents = [&g] {
    if (!DebrisSettled(g)) ResetBalls(g);
  };
  g.state.NetRole = kNetClient;
  OpenNetworkWindow(g);
  fuzz::Expect(PressJoin(g, "localhost"));
  fuzz::FuzzPeer host;
  host.end = listener->Accept();
  fuzz::Expect(host.end != nullptr);
  for (const std::string& bytes :
       fuzz::PeerSends(std::string_view(reinterpret_cast<const char*>(data), size))) {
    host.end->Send(bytes);
    for (int tick = 0; tick < 2; ++tick) {
      platform.clockMs += 20;
      NetTimerTick(g);
      host.AckWhatArrived();
      if (g.state.NetState == kNetStateTransferDone && g.state.AppState != kAppPlaying)
        StartJoinedGame(g);
      if (g.state.AppState == kAppPlaying) {
        if (!DebrisSettled(g)) ResetBalls(g);
        GameTimerTick(g);
      }
    }
    if (g.state.NetRole != kNetClient) break;  // the client left the network game
  }
  client->End();
  return 0;
}
