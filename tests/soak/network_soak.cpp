// The network soak: seeded games of a host and three clients in one process, the clients'
// sockets damaging what passes (faulty_network.h). In each game one client is killed part-way
// (the host gives its seat to a computer) and a new program tries to join the running game. A
// game passes when it ends with a winner on the host and on every client still there, every
// copy holding the host's world, within its tick budget.
//   network-soak [--games N] [--first-seed S] [--fault-rate R] [--capture DIR]
// --capture writes what the first client sent and received in the first game, payload by
// payload, as seeds for the fuzzing harnesses (DIR/client-sent, DIR/client-received).
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/commands.h"
#include "app/game.h"
#include "app/game_loop.h"
#include "app/network_window.h"
#include "app/new_game.h"
#include "app/startup.h"
#include "faulty_network.h"
#include "fx/debris.h"
#include "map/map.h"
#include "platform/scripted_network.h"
#include "platform/scripted_platform.h"
#include "rules/totals.h"

namespace tumbra::soak {
namespace {

// Index 0 in programs_ is the host and 1 to kClients are the clients. Client c sits in player slot
// c + 1, because slot 1 belongs to the host's own computer player: client 3 plays slot 4.
constexpr int kClients = 3;

// One running copy of the game with its own folder, clock and timers. The platform stands before
// the game because the game is constructed from it.
struct Program {
  explicit Program(const std::string& folder) : folder(folder) {
    std::filesystem::create_directories(folder + "/Maps");
  }
  std::string folder;
  ScriptedPlatform platform;
  Game game{platform, 1};
  // Cleared by Kill. The object itself stays, so a dead program's state can still be read for the
  // failure text.
  bool alive = true;
};

// One seeded game, all on one thread. Nothing moves unless a loop here ticks it, so any wait for
// another program has to go through TickAll.
class SoakGame {
 public:
  SoakGame(std::uint64_t seed, double faultRate, const std::string& root)
      : seed_(seed), faulty_(sockets_, seed * 7919 + 1, faultRate) {
    for (int i = 0; i <= kClients; ++i)
      programs_[static_cast<std::size_t>(i)] =
          std::make_unique<Program>(root + "/p" + std::to_string(i));
    for (auto& p : programs_) {
      // Only the clients' side is wrapped, which is enough: a connection made through the faulty
      // network is damaged in both directions. The cast gives both branches of the conditional a
      // common pointer type.
      p->platform.network = p.get() == programs_[0].get() ? static_cast<NetworkService*>(&sockets_)
                                                           : &faulty_;
      if (!Startup(p->game, p->folder)) Fail("a program did not start");
      Program* self = p.get();
      // When a program lets events run in the middle of its own work, the network timers of all
      // the others run too. Without this, a program waiting there for an answer would wait for
      // peers that never get a turn.
      p->platform.onDoEvents = [this, self] {
        if (!DebrisSettled(self->game)) ResetBalls(self->game);
        TickAll();
      };
    }
    GameState& s = Host().state;
    s.Settings.Resolution = 1;
    s.Settings.HQSelect = kHQAutomatic;
    s.Settings.Events = 3;  // frequent: the host's events reach the clients as results
    // The personality runs from 1 to 6. With seed 1 the host's player gets 2 and clients 1 to 3
    // get 3, 4 and 5 in Play, so the four always differ.
    s.Players[1].PlayerKind = kKindComputer;
    s.Players[1].PlayerPersonality = static_cast<std::int16_t>(1 + seed % 6);
    for (int slot = 2; slot <= kClients + 1; ++slot) s.Players[slot].PlayerKind = kKindNetwork;
    for (int slot = kClients + 2; slot <= kNumSlots; ++slot)
      s.Players[slot].PlayerKind = kKindInactive;
    // Seeded after Startup, so that any numbers drawn while starting do not shift the game's
    // sequence.
    Host().rng.Seed(seed);
  }

  // Plays the game; an empty text when it passed, else what went wrong.
  std::string Play() {
    if (!StartTheGame()) return failure_;
    // Each client's own copy now treats its seat as a computer player, so the client's program
    // makes the moves. The change is made in that copy alone, not in the host's.
    for (int c = 1; c <= kClients; ++c) {
      Player& mine = Client(c).state.Players[c + 1];
      mine.PlayerKind = kKindComputer;
      mine.PlayerPersonality = static_cast<std::int16_t>(1 + (seed_ + c) % 6);
    }
    // From 3 to 7 by seed: seed 9 gives 3 + 4 = 7, and the newcomer then knocks from round 9. A
    // game that ends sooner sees neither.
    const int killRound = 3 + static_cast<int>(seed_ % 5);
    bool killed = false, knocked = false;
    // At 20 ms a tick this is 6000 seconds on the scripted clocks, which do not follow real time.
    constexpr int kMostTicks = 300000;
    int tick = 0;
    for (; tick < kMostTicks && Playing(); ++tick) {
      for (auto& p : programs_) {
        if (!p->alive) continue;
        p->platform.clockMs += 20;
        // No animation timer runs here: the fireworks of an event are over at once.
        if (!DebrisSettled(p->game)) ResetBalls(p->game);
        GameTimerTick(p->game);
      }
      TickAll();
      // Both events go by the host's round counter and use >=, with a flag to make them happen
      // once, since the counter keeps its value over many ticks.
      if (!killed && Host().state.TurnCounter >= killRound) {
        Kill(kClients);  // the last client's program ends without a word
        killed = true;
      }
      if (!knocked && Host().state.TurnCounter >= killRound + 2) {
        Knock();
        knocked = true;
      }
    }
    // The loop ends either because nobody plays any more or because the budget ran out; a program
    // still playing here means the budget.
    if (Playing()) {
      // Where each copy stands: turn/phase, states, how long since it heard anything, queues.
      std::string where;
      for (auto& p : programs_) {
        const GameState& st = p->game.state;
        where += " [" + std::to_string(st.Turn) + "/" + std::to_string(st.Phase) + " app " +
                 std::to_string(st.AppState) + " net " + std::to_string(st.NetState) +
                 (p->alive ? "" : " dead") + " quiet " +
                 std::to_string(p->platform.clockMs - p->game.network.transport.LastArrivalMs()) +
                 " q";
        for (int c = 0; c <= kNetRows; ++c)
          where += " " + std::to_string(p->game.network.transport.MsgQ(c).Size());
        where += "]";
      }
      return "still playing after " + std::to_string(tick) + " ticks, round " +
             std::to_string(Host().state.TurnCounter) + where;
    }
    // Let what is still under way arrive.
    for (int i = 0; i < 20000 && !Quiet(); ++i) TickAll();
    // 0 stands for no single survivor. The host's winner is the one every living client must agree
    // with.
    const int winner = SoleSurvivor(Host().state);
    if (winner == 0) return "the host's game ended without a winner";
    for (int c = 1; c <= kClients; ++c) {
      if (!programs_[static_cast<std::size_t>(c)]->alive) continue;
      const std::string differs = SameWorld(Client(c), Host());
      if (!differs.empty()) return "client " + std::to_string(c) + ": " + differs;
      if (SoleSurvivor(Client(c).state) != winner) return "client " + std::to_string(c) + " saw another winner";
    }
    return "";
  }

  const FaultCounts& Faults() const { return faulty_.Counts(); }
  FaultyNetwork& Network() { return faulty_; }
  int Rounds() { return Host().state.TurnCounter; }

 private:
  Game& Host() { return programs_[0]->game; }
  ScriptedPlatform& HostDesktop() { return programs_[0]->platform; }
  Game& Client(int c) { return programs_[static_cast<std::size_t>(c)]->game; }

  // Keeps the first message only, since later ones are often consequences of it. The window
  // callbacks cannot return a result, so they report through here.
  void Fail(const std::string& what) {
    if (failure_.empty()) failure_ = what;
  }

  // A killed client gets no more ticks, so it neither sends nor answers. The newcomer is not in
  // programs_ and is ticked separately.
  void TickAll() {
    for (auto& p : programs_)
      if (p->alive && p->platform.TimerOf(TimerId::Net).enabled) NetTimerTick(p->game);
    if (newcomer_ && newcomer_->platform.TimerOf(TimerId::Net).enabled) NetTimerTick(newcomer_->game);
  }
  // Advances every clock in programs_ by 1 ms a turn and runs network timers only, no game timers.
  // The condition is tested once more at the end, so success on the last tick still counts.
  template <typename F>
  bool RunUntil(F done, int ticks = 200000) {
    for (int i = 0; i < ticks && !done(); ++i) {
      for (auto& p : programs_) p->platform.clockMs += 1;
      TickAll();
    }
    return done();
  }

  // The host's menu command does not return until its network windows are done, so the clients
  // have to be played from inside onModal. The first window is the lobby, where they join one
  // after another until it closes; the next waits for the transfer.
  bool StartTheGame() {
    int modals = 0;
    HostDesktop().onModal = [&](WindowId id) {
      if (id != WindowId::Network) return Fail("an unexpected window");
      if (++modals == 1) {
        for (int c = 1; c <= kClients; ++c)
          if (!Join(c)) return Fail("client " + std::to_string(c) + " could not join");
        if (!RunUntil([&] { return !Host().network.lobby.WindowShown(); }))
          Fail("the lobby never filled");
        return;
      }
      if (!RunUntil([&] { return Host().state.NetState == kNetStateTransferDone; }))
        Fail("the transfer never ended on the host");
    };
    OnMenuCommand(Host(), MenuCommand::NewGameNewMap);
    if (!failure_.empty()) return false;
    // Fail returns nothing, so the comma supplies the false.
    if (Host().state.AppState != kAppPlaying) return Fail("the host is not playing"), false;
    // The host is already playing here. Each client must have the whole transfer before
    // StartJoinedGame can take it into the game.
    for (int c = 1; c <= kClients; ++c) {
      Game& g = Client(c);
      if (!RunUntil([&] { return g.state.NetState == kNetStateTransferDone; }))
        return Fail("the transfer never ended on client " + std::to_string(c)), false;
      StartJoinedGame(g);
      if (g.state.AppState != kAppPlaying) return Fail("a client is not playing"), false;
    }
    return true;
  }

  // The order matters: the role is set before the window opens, and a seat is pressed only once
  // the list has arrived. Success means the client has learned its own index, so client 1 waits to
  // become 2.
  bool Join(int c) {
    Game& g = Client(c);
    g.state.NetRole = kNetClient;
    OpenNetworkWindow(g);
    if (!PressJoin(g, "localhost")) return false;
    if (!RunUntil([&] {
          return g.state.NetState == kNetStateChoosing && g.network.lobby.ListReceived();
        }))
      return false;
    PressSeat(g, c + 1, "Client" + std::to_string(c + 1));
    return RunUntil([&] { return g.network.lobby.MyClientIndex() == c + 1; });
  }

  void Kill(int c) {
    Program& p = *programs_[static_cast<std::size_t>(c)];
    p.alive = false;
    p.game.network.transport.CloseConnection(0);
  }

  // A new program asks to join the game under way; the host has no lobby open for it.
  void Knock() {
    // The folder lies beside the host's, as p0-newcomer, so it is removed with the rest. The
    // outcome of the join is not examined; what counts is that the running game still ends
    // properly.
    newcomer_ = std::make_unique<Program>(programs_[0]->folder + "-newcomer");
    newcomer_->platform.network = &faulty_;
    if (!Startup(newcomer_->game, newcomer_->folder)) return Fail("the newcomer did not start");
    newcomer_->game.state.NetRole = kNetClient;
    OpenNetworkWindow(newcomer_->game);
    PressJoin(newcomer_->game, "localhost");
  }

  // True while even one living program plays, so the main loop goes on after the host has finished
  // until the clients have too. The newcomer does not count.
  bool Playing() {
    for (auto& p : programs_)
      if (p->alive && p->game.state.AppState == kAppPlaying) return true;
    return false;
  }
  // The host keeps a queue per client in rows 1 to kNetRows, a client its queue in row 0. Dead
  // clients are passed over, as nothing would empty theirs.
  bool Quiet() {
    for (int c = 1; c <= kNetRows; ++c)
      if (!Host().network.transport.MsgQ(c).Empty()) return false;
    for (int c = 1; c <= kClients; ++c)
      if (programs_[static_cast<std::size_t>(c)]->alive &&
          !Client(c).network.transport.MsgQ(0).Empty())
        return false;
    return true;
  }

  // Returns the first difference, or an empty text. The country counts are compared first because
  // the loop uses the host's count to index both maps. Turn and phase are not compared.
  static std::string SameWorld(const Game& got, const Game& want) {
    const Map& m = *want.map;
    if (got.map->NumberOfCountries() != m.NumberOfCountries()) return "another map";
    for (int c = 1; c <= m.NumberOfCountries(); ++c) {
      if (got.map->Owner(c) != m.Owner(c) || got.map->TroopCount(c) != m.TroopCount(c) ||
          got.map->CountryType(c) != m.CountryType(c))
        return "country " + std::to_string(c) + " differs";
    }
    for (int slot = 1; slot <= kNumSlots; ++slot)
      if (got.state.Players[slot].PlayerCountries != want.state.Players[slot].PlayerCountries)
        return "the countries of slot " + std::to_string(slot) + " differ";
    return "";
  }

  std::uint64_t seed_;
  // Declared before what uses it: faulty_ refers to sockets_, and the programs hold pointers to
  // both. Members are destroyed in reverse, so the programs go first.
  ScriptedNetwork sockets_;
  FaultyNetwork faulty_;
  std::array<std::unique_ptr<Program>, kClients + 1> programs_;
  std::unique_ptr<Program> newcomer_;
  std::string failure_;
};

}  // namespace
}  // namespace tumbra::soak

int main(int argc, char** argv) {
  long games = 100, firstSeed = 1;
  double rate = 0.02;
  std::string capture;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--games") games = std::atol(argv[i + 1]);
    else if (flag == "--first-seed") firstSeed = std::atol(argv[i + 1]);
    else if (flag == "--fault-rate") rate = std::atof(argv[i + 1]);
    else if (flag == "--capture") capture = argv[i + 1];
    else {
      std::fprintf(stderr,
                   "usage: network-soak [--games N] [--first-seed S] [--fault-rate R] "
                   "[--capture DIR]\n");
      return 2;
    }
  }
  // The process id keeps runs going on at the same time out of each other's folders.
  const std::string root = std::filesystem::temp_directory_path().string() + "/tumbra-soak-" +
                           std::to_string(::getpid());
  tumbra::soak::FaultCounts all;
  long rounds = 0, failed = 0;
  // With --first-seed 40 --games 3 the seeds are 40, 41 and 42. A failure prints its seed, so
  // --first-seed with --games 1 and the same fault rate plays that game alone.
  for (long seed = firstSeed; seed < firstSeed + games; ++seed) {
    tumbra::soak::SoakGame game(static_cast<std::uint64_t>(seed), rate,
                                root + "/game" + std::to_string(seed));
    // Has to come before Play, because the file names are read when the first connection is made,
    // as client 1 joins.
    if (!capture.empty() && seed == firstSeed)
      game.Network().CaptureFirstConnection(capture + "/client-sent", capture + "/client-received");
    const std::string failure = game.Play();
    const auto& f = game.Faults();
    all.frames += f.frames, all.dropped += f.dropped, all.doubled += f.doubled;
    all.split += f.split, all.merged += f.merged, all.corrupted += f.corrupted;
    rounds += game.Rounds();
    if (!failure.empty()) {
      ++failed;
      std::printf("game %ld failed: %s\n", seed, failure.c_str());
    }
    // Lets a failure show at once in a long run, even when the output goes to a pipe or a file.
    std::fflush(stdout);
  }
  std::filesystem::remove_all(root);
  std::printf("%ld network games, %ld rounds, %ld frames: %ld dropped, %ld sent twice, %ld split, "
              "%ld merged, %ld corrupted; %ld failed\n",
              games, rounds, all.frames, all.dropped, all.doubled, all.split, all.merged,
              all.corrupted, failed);
  return failed == 0 ? 0 : 1;
}
