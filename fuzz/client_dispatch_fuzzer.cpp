// What a host sends to a client that joined it: the lobby's answers, the set-up transfer, then
// the moves, events and renames of a game under way. The client takes only what fits its state
// and never crashes, whatever arrives in whatever pieces. The seeds are what a real host sent
// to its client through a whole game.
#include <unistd.h>

#include <filesystem>

#include "app/game.h"
#include "app/game_loop.h"
#include "app/network_window.h"
#include "app/new_game.h"
#include "app/startup.h"
#include "fuzz_input.h"
#include "fx/debris.h"
#include "net_peer.h"
#include "platform/scripted_network.h"
#include "platform/scripted_platform.h"

namespace {

const std::string& ProgramFolder() {
  static const std::string folder = [] {
    const std::string path = std::filesystem::temp_directory_path().string() +
                             "/tumbra-fuzz-client-" + std::to_string(getpid());
    std::filesystem::create_directories(path + "/Maps");
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbra;
  ScriptedNetwork sockets;
  std::unique_ptr<Listener> listener = sockets.Listen(3737);
  ScriptedPlatform platform;
  platform.network = &sockets;
  Game g(platform, 1);
  // The waits for explosions let events run, as the desktop's would; here the fireworks are
  // over as soon as they start.
  platform.onDoEvents = [&g] {
    if (!DebrisSettled(g)) ResetBalls(g);
  };
  fuzz::Expect(Startup(g, ProgramFolder()));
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
  return 0;
}
