// What a client sends to a host through a whole game: the lobby, the set-up transfer and the
// moves of its seat ("WeAreMoving", "NoThankYa", "Uncle", "LetsCallThis", chat and junk), as
// the fuzzer changes them. The lines go in whatever the host's state: while its lobby is open,
// while it sends the game and while it plays. The host starts "New Game, Same Map" with slot 1
// a computer, slot 2 the network seat and the rest empty, on a map made once (making one
// costs more than a whole input); it takes only what fits the sender and its state, and never
// crashes. The seeds are what a real client sent its host through a whole game.
//
// Playing the lobby and the transfer again before every move would cost most of an input, so
// the harness keeps moments of the host's game as the seed "whole-game" plays it, and an input
// whose first line is ">K" starts at the K-th of them (see TakeStartLine).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_loop.h"
#include "app/map_making.h"
#include "app/network_window.h"
#include "app/new_game.h"
#include "app/settings_collect.h"
#include "app/windows.h"
#include "fx/debris.h"
#include "net/lobby.h"
#include "net_peer.h"
#include "platform/scripted_network.h"
#include "storage/map_file_write.h"
#include "program_snapshot.h"

namespace {

using namespace tumbra;

// The map file the host loads, as it was made: a game that ends writes its hi-scores into it.
std::string& MapBytes() {
  static std::string bytes;
  return bytes;
}

// The client's connection on the host: the first one it accepts.
constexpr int kClientConnection = 1;
// Lines of the game between two kept moments.
constexpr std::size_t kLinesPerMoment = 6;

// One input run on the host from `start` (0: "New Game, Same Map" from the beginning). With
// `keptAt`, a moment is kept every few lines of the game under way.
void Run(fuzz::FuzzProgram& host, std::size_t start, std::string_view input,
         std::vector<std::size_t>* keptAt, std::string* world) {
  ScriptedNetwork sockets;
  fuzz::FuzzPeer client;
  Game& g = start == 0 ? host.Begin(sockets) : host.BeginAt(start, sockets, client);
  ScriptedPlatform& platform = host.platform;
  std::ofstream(g.state.LastMapName, std::ios::binary) << MapBytes();
  const std::vector<std::string> lines = fuzz::PeerSends(input);
  std::size_t next = 0;
  // One line sent, and the host's pump run on it.
  const auto sendOne = [&] {
    client.end->Send(lines[next++]);
    for (int tick = 0; tick < 3; ++tick) {
      platform.clockMs += 5;
      NetTimerTick(g);
      client.AckWhatArrived();
    }
  };
  // The fireworks are over as soon as they start.
  platform.onDoEvents = [&g] {
    if (!DebrisSettled(g)) ResetBalls(g);
  };
  // The network window holds the host twice: while the lobby is open and while the game goes
  // out. Out of lines in the lobby, the user leaves it.
  platform.onModal = [&](WindowId id) {
    if (id != WindowId::Network) return;
    if (!client.end) {
      client.end = sockets.Connect("localhost", g.state.NetPort);
      fuzz::Expect(client.end != nullptr);
      NetTimerTick(g);
    }
    if (g.state.NetState != kNetStateSending) {
      while (next < lines.size() && g.network.lobby.WindowShown() && g.state.NetRole == kNetHost)
        sendOne();
      if (g.network.lobby.WindowShown()) LeaveNetworkGame(g);
      return;
    }
    while (next < lines.size() && g.state.NetState == kNetStateSending &&
           g.state.NetRole == kNetHost)
      sendOne();
  };
  if (start == 0) StartOnLoadedMap(g);
  std::size_t played = 0;
  while (next < lines.size() && g.state.AppState == kAppPlaying && g.state.NetRole == kNetHost) {
    if (keptAt && played++ % kLinesPerMoment == 0) {
      host.KeepMoment(client, kClientConnection);
      keptAt->push_back(next);
    }
    sendOne();
    platform.clockMs += 20;
    if (!DebrisSettled(g)) ResetBalls(g);
    GameTimerTick(g);
  }
  if (world) *world = fuzz::WorldOf(g);
  host.End();
}

// The host as it stands after start-up, set for the game the harness plays, with the moments
// of the seed's game.
fuzz::FuzzProgram& Host() {
  static fuzz::FuzzProgram* host = [] {
    auto* p = new fuzz::FuzzProgram("host-game");
    GameState& s = p->game.state;
    s.Settings.Resolution = 1;
    s.Settings.HQSelect = kHQAutomatic;
    s.Settings.Events = 3;  // frequent: the events' results travel too
    // The computer's thinking pause is this copy's own and waits on the clock alone.
    s.Settings.AISpeed = kAISpeedFastest;
    // Without explosions only markers fly, and the wait for them looks at two slots, not all.
    s.Settings.Explosions = 0;
    s.Settings.LandPct = 35;
    // Large countries, so few: the computer weighs every pair of countries before each move,
    // and its thinking would take most of an input's time on a world of many.
    s.Settings.CountrySize = 150;
    // The world is made at the size of the window's resolution: lay the window out at the one
    // the map file will name, or the file's grid would not fit it.
    ChangeRes(p->game);
    fuzz::SeatComputerAndClient(s);
    MakeNewMap(p->game, CollectMapSettings(p->game));
    s.LastMapName = p->folder + "/Maps/Fuzz.map";
    fuzz::Expect(WriteMapFile(p->game, s.LastMapName));
    std::ostringstream bytes;
    bytes << std::ifstream(s.LastMapName, std::ios::binary).rdbuf();
    MapBytes() = bytes.str();
    // Read in as "New Game, Same Map" reads it; every input starts the game on it from here.
    fuzz::Expect(LoadSameMap(p->game));
    p->Keep();
    fuzz::KeepMomentsOfSeed(*p, "host_game_fuzzer/whole-game", Run);
    return p;
  }();
  return *host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RunFuzzInput(Host(), data, size, Run);
  return 0;
}
