// What a host sends to a client that joined it: the lobby's answers, the set-up transfer, then
// the moves, events and renames of a game under way. The client takes only what fits its state
// and never crashes, whatever arrives in whatever pieces. The seeds are what a real host sent
// to its client through a whole game.
//
// Playing the lobby and the transfer again before every move would cost most of an input, so
// the harness keeps moments of the client as the seed "whole-game" plays it, and an input whose
// first line is ">K" starts at the K-th of them (see TakeStartLine).
#include "app/game_loop.h"
#include "app/network_window.h"
#include "app/new_game.h"
#include "app/windows.h"
#include "fuzz_input.h"
#include "fx/debris.h"
#include "net_peer.h"
#include "platform/scripted_network.h"
#include "program_snapshot.h"

namespace {

using namespace tumbra;

// A client's one connection is to its host.
constexpr int kHostConnection = 0;
// Frames between two kept moments.
constexpr std::size_t kSendsPerMoment = 8;

// One input run on the client from `start` (0: joining from the beginning). With `keptAt`, a
// moment is kept every few frames.
void Run(fuzz::FuzzProgram& client, std::size_t start, std::string_view input,
         std::vector<std::size_t>* keptAt, std::string* world) {
  ScriptedNetwork sockets;
  fuzz::FuzzPeer host;
  Game* game = nullptr;
  if (start == 0) {
    std::unique_ptr<Listener> listener = sockets.Listen(3737);
    game = &client.Begin(sockets);
    game->state.NetRole = kNetClient;
    OpenNetworkWindow(*game);
    fuzz::Expect(PressJoin(*game, "localhost"));
    host.end = listener->Accept();
    fuzz::Expect(host.end != nullptr);
  } else {
    game = &client.BeginAt(start, sockets, host);
  }
  Game& g = *game;
  ScriptedPlatform& platform = client.platform;
  // The waits for explosions let events run, as the desktop's would; here the fireworks are
  // over as soon as they start.
  platform.onDoEvents = [&g] {
    if (!DebrisSettled(g)) ResetBalls(g);
  };
  std::size_t sent = 0;
  for (const std::string& bytes : fuzz::PeerSends(input)) {
    if (keptAt && sent % kSendsPerMoment == 0) {
      client.KeepMoment(host, kHostConnection);
      keptAt->push_back(sent);
    }
    ++sent;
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
  if (world) *world = fuzz::WorldOf(g);
  client.End();
}

// The client as it stands after start-up, with the moments of the seed's game.
fuzz::FuzzProgram& Client() {
  static fuzz::FuzzProgram* client = [] {
    auto* p = new fuzz::FuzzProgram("client");
    // At the seeds' size, so the pictures need not be put back after most inputs.
    p->game.state.Settings.Resolution = 1;
    // Without explosions only markers fly, and the wait for them looks at two slots, not all.
    p->game.state.Settings.Explosions = 0;
    ChangeRes(p->game);
    p->Keep();
    fuzz::KeepMomentsOfSeed(*p, "client_dispatch_fuzzer/whole-game", Run);
    return p;
  }();
  return *client;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RunFuzzInput(Client(), data, size, Run);
  return 0;
}
