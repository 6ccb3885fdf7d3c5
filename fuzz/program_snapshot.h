// A program made once per process and put back as it stood before each input: making a game
// object and starting it (the sprite sheets drawn, the settings read) costs far more than most
// inputs. Its record is copied back, and its screen, network side and desktop are made anew,
// so the connections and sequence numbers start from nothing, as in a program just started.
#pragma once

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "app/screen_presentation.h"
#include "app/settings_collect.h"
#include "app/startup.h"
#include "core_snapshot.h"
#include "fuzz_input.h"
#include "net_peer.h"
#include "platform/scripted_connection.h"
#include "platform/scripted_network.h"
#include "platform/scripted_platform.h"

namespace tumbra::fuzz {

// The program's screen without the map picture painted again after every move, every title
// and every redraw of the whole screen: painting it pixel by pixel costs more than everything
// else a move does. The drawing settings are still taken up as a redraw takes them.
class UnpaintedScreen : public ScreenPresentation {
 public:
  explicit UnpaintedScreen(Game& g) : ScreenPresentation(g), game_(g) {}
  void RedrawMap() override {}
  void RedrawScreen() override { CollectDrawSettings(game_); }

 private:
  Game& game_;
};

// The seats of the host harnesses: slot 1 a computer, slot 2 waits for the network player,
// the rest are empty.
inline void SeatComputerAndClient(GameState& s) {
  s.Players[1].PlayerKind = kKindComputer;
  s.Players[1].PlayerPersonality = 4;
  s.Players[2].PlayerKind = kKindNetwork;
  for (int slot = 3; slot <= kNumSlots; ++slot) s.Players[slot].PlayerKind = kKindInactive;
}

class FuzzProgram {
 public:
  // With a folder name, the program is started in "<tmp>/tumbra-fuzz-<name>-<pid>" (in memory
  // where the system has a memory file system: a game writes its files as it starts); without,
  // it is only made, as the lobby needs nothing of start-up but the network settings.
  explicit FuzzProgram(const char* name = nullptr) {
    if (name != nullptr) {
      folder = ScratchFolder() + "/tumbra-fuzz-" + name + "-" + std::to_string(getpid());
      std::filesystem::create_directories(folder + "/Maps");
      RemoveAtExit(folder);
      Expect(Startup(game, folder));
    }
  }

  // Keeps the program as it now stands; every input starts from here.
  void Keep() { kept = std::make_unique<Kept>(game); }

  // Puts the program back as kept, on a fresh desktop whose sockets are `sockets`.
  Game& Begin(ScriptedNetwork& sockets) {
    platform = ScriptedPlatform();
    platform.network = &sockets;
    kept->RestoreInto(game);
    std::destroy_at(&game.screen);
    std::construct_at(&game.screen, game);
    game.show = &unpainted;
    game.inGameTick = false;
    return game;
  }

  // Keeps the program as it now stands in the middle of a run, talking to `peer` on
  // `connection`, with the bytes still on the wire both ways: an input may start here.
  void KeepMoment(const FuzzPeer& peer, int connection) {
    auto m = std::make_unique<Moment>(game);
    m->platform = platform;
    m->platform.onDoEvents = nullptr;
    m->platform.onModal = nullptr;
    m->platform.onMessage = nullptr;
    m->platform.onShow = nullptr;
    m->platform.network = nullptr;
    m->network.CopyStateFrom(game.network);
    m->listening = game.network.listener != nullptr;
    m->inGameTick = game.inGameTick;
    m->connection = connection;
    m->connected = game.network.transport.IsConnected(connection);
    if (const auto* wire = dynamic_cast<const MemoryConnection*>(peer.end.get())) {
      m->toProgram = wire->WaitingThere();
      m->toPeer = wire->WaitingHere();
    }
    m->peerArrived = peer.arrived;
    moments.push_back(std::move(m));
  }

  // The moments kept, 0 for none.
  std::size_t MomentCount() const { return moments.size(); }

  // Puts the program back at moment `k` (1..MomentCount()) on a fresh desktop whose sockets are
  // `sockets`, and gives `peer` the other end of its connection.
  Game& BeginAt(std::size_t k, ScriptedNetwork& sockets, FuzzPeer& peer) {
    Begin(sockets);
    const Moment& m = *moments.at(k - 1);
    m.core.RestoreInto(game);
    game.fx = m.fx;
    game.window = m.window;
    game.rename = m.rename;
    platform = m.platform;
    platform.network = &sockets;
    game.network.CopyStateFrom(m.network);
    game.inGameTick = m.inGameTick;
    if (m.listening) game.network.listener = sockets.Listen(game.state.NetPort);
    auto [near, far] = MakeMemoryConnectionPair();
    if (m.connected) {
      far->Send(m.toProgram);
      near->Send(m.toPeer);
      game.network.transport.Reattach(m.connection, std::move(near));
    } else {
      far->Close();
    }
    peer.end = std::move(far);
    peer.arrived = m.peerArrived;
    return game;
  }

  // Closes what the input left open, while its sockets are still there, and puts the program
  // back at once: what the input took is given back within it, so the fuzzer's count of
  // allocations and frees shows a leak and not the last input's leftovers.
  void End() {
    // Every connection and the listening socket closed, then the session's state put back:
    // cheaper than a new session, whose map for a transfer is megabytes to make.
    game.network.transport.SetRole(kNetNone);
    game.network.listener.reset();
    game.network.CopyStateFrom(kept->network);
    kept->RestoreInto(game);
    platform = ScriptedPlatform();
  }

  std::string folder;
  ScriptedPlatform platform;
  Game game{platform, 1};
  UnpaintedScreen unpainted{game};

 private:
  // Every part of a Game that start-up and the harness's set-up change.
  struct Kept {
    explicit Kept(Game& g)
        : core(g), gfx(g.gfx), fx(g.fx), window(g.window), rename(g.rename), network(g) {
      network.CopyStateFrom(g.network);
    }
    void RestoreInto(Game& g) const {
      core.RestoreInto(g);
      // The map's three pictures are megabytes each and their pixels steer nothing: they are
      // put back only when an input left them another size. The sheets are small; all of
      // them are put back.
      g.gfx.LandMap = gfx.LandMap;
      g.gfx.BallPic = gfx.BallPic;
      g.gfx.WaterPic = gfx.WaterPic;
      RestoreSize(g.gfx.Ocean, gfx.Ocean);
      RestoreSize(g.gfx.MapBuffer, gfx.MapBuffer);
      RestoreSize(g.gfx.PicBuffer, gfx.PicBuffer);
      g.gfx.WaterColors = gfx.WaterColors;
      g.fx = fx;
      g.window = window;
      g.rename = rename;
    }
    static void RestoreSize(Surface& picture, const Surface& kept) {
      if (picture.Width() != kept.Width() || picture.Height() != kept.Height()) picture = kept;
    }
    CoreSnapshot core;
    Graphics gfx;
    EffectsState fx;
    MainWindowModel window;
    RenameDialogModel rename;
    // The session as kept, state only: it is never pumped.
    NetworkSession network;
  };
  std::unique_ptr<Kept> kept;

  // A moment in the middle of a run. The pictures are the kept program's: the moments are
  // taken at its size, and their pixels steer nothing.
  struct Moment {
    explicit Moment(Game& g)
        : core(g), fx(g.fx), window(g.window), rename(g.rename), network(g) {}
    CoreSnapshot core;
    EffectsState fx;
    MainWindowModel window;
    RenameDialogModel rename;
    ScriptedPlatform platform;
    // Holds the session's state only: it is never pumped.
    NetworkSession network;
    bool listening = false;
    bool inGameTick = false;
    int connection = 0;
    bool connected = false;
    std::string toProgram, toPeer;
    ReceiveBuffer peerArrived;
  };
  std::vector<std::unique_ptr<Moment>> moments;
};

// An input may start at a moment kept from a real run: its first line is then ">K", the
// moment's number (K is taken modulo the moments and one more; 0 starts from the beginning).
// Returns the moment and leaves `input` at the line after.
inline std::size_t TakeStartLine(std::string_view& input, std::size_t moments) {
  if (input.empty() || input.front() != '>') return 0;
  const std::size_t end = input.find('\n');
  const std::string_view digits = input.substr(1, end == std::string_view::npos ? end : end - 1);
  input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  unsigned k = 0;
  if (digits.empty() || digits.size() > 6 ||
      std::from_chars(digits.data(), digits.data() + digits.size(), k).ec != std::errc())
    return 0;
  return k % (moments + 1);
}

// The input's lines from line `from` on, as PeerSends splits them.
inline std::string LinesFrom(std::string_view input, std::size_t from) {
  for (; from > 0 && !input.empty(); --from) {
    const std::size_t end = input.find('\n');
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  }
  return std::string(input);
}

// What two copies of a program must agree on after the same lines: the world, the statistics,
// whose turn and phase it is, the network's state and the sequence counter.
inline std::string WorldOf(Game& g) {
  return GameSync::BuildCountries(*g.map) + "|" + GameSync::BuildStats(g.stats) + "|" +
         std::to_string(g.state.Turn) + "," + std::to_string(g.state.Phase) + "," +
         std::to_string(g.state.AppState) + "," + std::to_string(g.state.NetState) + "," +
         std::to_string(g.network.transport.Sequence().SeqNumber());
}

// How a harness runs one input from moment `start` (0: from the beginning). With `keptAt`,
// it keeps moments as it goes and notes the line each was kept before; with `world`, it notes
// WorldOf the program at the end.
using RunInput = void (*)(FuzzProgram& program, std::size_t start, std::string_view input,
                          std::vector<std::size_t>* keptAt, std::string* world);

// One input of the fuzzer, from the moment its first line names.
inline void RunFuzzInput(FuzzProgram& program, const std::uint8_t* data, std::size_t size,
                         RunInput run) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t start = TakeStartLine(input, program.MomentCount());
  run(program, start, input, nullptr, nullptr);
}

// Plays the seed of ours `name` from the beginning, keeping its moments. With
// TUMBRA_FUZZ_CHECK_MOMENTS set, it then plays the rest of the seed from every moment and
// aborts unless each ends as the whole seed did: a moment put back must be the program as it
// stood, or the harness would fuzz a program that never exists.
inline void KeepMomentsOfSeed(FuzzProgram& program, const std::string& name, RunInput run) {
  std::ostringstream bytes;
  bytes << std::ifstream(std::string(TUMBRA_FUZZ_CORPUS) + "/" + name, std::ios::binary).rdbuf();
  const std::string seed = bytes.str();
  std::vector<std::size_t> keptAt;
  std::string whole;
  run(program, 0, seed, &keptAt, &whole);
  Expect(program.MomentCount() > 0 && keptAt.size() == program.MomentCount());
  if (std::getenv("TUMBRA_FUZZ_CHECK_MOMENTS") == nullptr) return;
  for (std::size_t k = 1; k <= keptAt.size(); ++k) {
    std::string fromMoment;
    run(program, k, LinesFrom(seed, keptAt[k - 1]), nullptr, &fromMoment);
    const bool alike = fromMoment == whole;
    std::fprintf(stderr, "moment %zu (line %zu): %s\n", k, keptAt[k - 1],
                 alike ? "ends alike" : "ends otherwise");
    Expect(alike);
  }
}

}  // namespace tumbra::fuzz
