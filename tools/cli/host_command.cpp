/*
 * Hosts one network game without a window, from the command line to an exit code. ParseHostOptions
 * splits the arguments between the host and the parser of "play"; RunHost then sets up the game,
 * listens, ticks until the lobby closes, makes the game, sends it to the clients and plays it. All
 * stages work on one Game, whose NetRole shows whether there is still a session to take leave of.
 * One deadline runs through the lobby, the sending and the play.
 */
#include "tools/cli/host_command.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/game.h"
#include "app/network_window.h"
#include "app/settings_read.h"
#include "net/lobby.h"
#include "net/transport.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "tools/cli/announcing_presentation.h"
#include "tools/cli/cli_args.h"
#include "tools/cli/host_game.h"
#include "tools/cli/net_game.h"
#include "tools/cli/net_session.h"
#include "tools/cli/net_timer_platform.h"
#include "tools/cli/personality_names.h"
#include "tools/cli/seat_changes.h"

namespace tumbra::cli {

namespace {

std::string Usage() {
  return "usage: tumbra-cli host [--port P] --players SEAT,SEAT,... [--timeout S] [--seed N]\n"
         "       [--max-rounds R] [--map FILE.map | the terraform options of play]\n"
         "       [the rules options of play]\n"
         "       SEAT: net (a seat for a network player) or a computer personality, as play\n"
         "       --players takes them; 2 to 6 seats, at least one of them net.\n"
         "       --port: 0 to 65535, 0 lets the system choose (default " +
         std::to_string(DefaultNetPort()) + ").\n"
         "       --timeout: 1 to 86400 seconds for the whole run (default 600).\n"
         "       --seed: default from the clock. --events: default 1 (off).\n"
         "       prints: listening PORT / joined SLOT NAME / left SLOT / lobby full /\n"
         "       game 1 seed S (winner W NAME | draw) rounds R / state HASH\n"
         "       exit: 0 played, 1 map not read, 2 bad option, 3 cannot listen, 4 timed out\n";
}

// How long the host waits, once the game has ended, for its clients to finish and leave.
constexpr auto kSettleTime = std::chrono::seconds(20);

int BadOption(std::ostream& err, const std::string& message) {
  err << "tumbra-cli host: " << message << '\n' << Usage();
  return 2;
}

// The order of the list gives the slots: in "net,net" the first seat is slot 1. On failure `seats`
// may hold the part read so far.
bool ParseSeats(const std::string& text, std::vector<int>& seats, std::string& error) {
  seats.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string name =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const int seat = name == "net" ? kNetSeat : PersonalityNamed(name);
    if (name != "net" && seat == 0) {
      error = "--players: '" + name + "' is neither net nor a personality";
      return false;
    }
    seats.push_back(seat);
    // One seat too many is enough to stop, since the count check below refuses the list whatever
    // follows.
    if (seats.size() > kNumSlots || comma == std::string::npos) break;
    start = comma + 1;
  }
  if (seats.size() < 2 || seats.size() > kNumSlots) {
    error = "--players needs 2 to 6 seats";
    return false;
  }
  if (std::find(seats.begin(), seats.end(), kNetSeat) == seats.end()) {
    error = "--players needs at least one net seat";
    return false;
  }
  return true;
}

// Options of "play" that a network game has no use for.
bool PlayOnly(const std::string& arg) {
  for (const char* flag : {"--games", "--snapshots", "--snapshot-every", "--save-every",
                           "--save-dir", "--scores", "--log"})
    if (arg == flag) return true;
  return false;
}

bool HasFlag(const std::vector<std::string>& args, const std::string& flag) {
  return std::find(args.begin(), args.end(), flag) != args.end();
}

// The table the game's Players dialog would have made: computers, network seats, nobody.
void SetUpSeats(GameState& s, const std::vector<int>& seats) {
  SetPlayerDefaults(s);
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    Player& p = s.Players[slot];
    // Slots count from 1 and seats from 0. With three seats, slots 1 to 3 take seats[0] to
    // seats[2] and the later slots are made inactive, so no slot keeps a kind it had before.
    const bool plays = slot <= static_cast<int>(seats.size());
    if (!plays) {
      p.PlayerKind = kKindInactive;
    } else if (seats[slot - 1] == kNetSeat) {
      p.PlayerKind = kKindNetwork;
    } else {
      p.PlayerKind = kKindComputer;
      p.PlayerPersonality = static_cast<std::int16_t>(seats[slot - 1]);
    }
  }
}

// Some client is still connected.
bool AnyClient(const NetTransport& net) {
  for (int c = 1; c <= kNetRows; ++c)
    if (net.NetArray(c) != 0) return true;
  return false;
}

}  // namespace

bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& o, std::string& error) {
  // The host's own options here, the rest are those of "play".
  std::vector<std::string> own, play;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--port" || a == "--players" || a == "--timeout") {
      own.push_back(a);
      // The value travels with its flag, or the parser of "play" would get a stray word. A flag at
      // the very end goes alone, and ParseArgs then reports the missing value.
      if (i + 1 < args.size()) own.push_back(args[++i]);
    } else if (PlayOnly(a)) {
      error = a + " does not go with host";
      return false;
    } else {
      play.push_back(a);
    }
  }
  if (!HasFlag(play, "--seed")) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The default joins as text, so it passes through the same parser as a typed seed. The mask
    // clears the sign bit, which keeps the number from being negative.
    play.insert(play.end(), {"--seed", std::to_string(std::chrono::duration_cast<
                                           std::chrono::microseconds>(now).count() & INT64_MAX)});
  }
  if (!HasFlag(play, "--events")) play.insert(play.end(), {"--events", "1"});
  if (!ParsePlayOptions(play, o.play, error)) return false;
  const ParsedArgs parsed = ParseArgs(own, {"port", "players", "timeout"});
  if (!parsed.error.empty()) {
    error = parsed.error;
    return false;
  }
  // IntOption writes `error` only on failure, so the caller must pass it in empty; older text
  // would read here as a bad port.
  const auto port = IntOption(parsed, "port", 0, 65535, error);
  if (!error.empty()) return false;
  o.port = port ? static_cast<int>(*port) : DefaultNetPort();
  const auto timeout = IntOption(parsed, "timeout", 1, 86400, error);
  if (!error.empty()) return false;
  if (timeout) o.timeoutSeconds = static_cast<int>(*timeout);
  const auto players = parsed.values.find("players");
  if (players == parsed.values.end()) {
    error = "--players is required";
    return false;
  }
  return ParseSeats(players->second, o.seats, error);
}

int RunHost(const std::vector<std::string>& args, const std::string& programFolder,
            Platform& platform, std::ostream& out, std::ostream& err) {
  HostOptions o;
  std::string error;
  if (!ParseHostOptions(args, o, error)) return BadOption(err, error);
  // The clock starts before the set-up, so waiting for players in the lobby uses up the same
  // seconds as the play.
  const Deadline deadline(o.timeoutSeconds);

  if (platform.Network() == nullptr) {
    err << "tumbra-cli host: there is no network here\n";
    return kExitNoNetwork;
  }
  // The network timer runs among the events, as in the game's window.
  NetTimerPlatform desktop(platform);
  Game g(desktop, o.play.seed);
  // The platform has to exist before the game built on it, so its tick can only be set now. The
  // lambda holds `g` by reference.
  desktop.SetNetTimerTick([&g] { NetTimerTick(g); });
  GameState& s = g.state;
  SetUpHeadlessProgram(g, programFolder);
  AnnouncingPresentation presentation(g);
  // Moves reach the clients through this presentation, so it is put in place before anything is
  // played.
  g.show = &presentation;
  // A map file's options come first; the seats and the options given here go over them.
  if (!o.play.mapPath.empty() && !ReadSettings(g, o.play.mapPath)) {
    err << "tumbra-cli host: could not read the map " << o.play.mapPath << '\n';
    return kExitMapNotRead;
  }
  SetUpSeats(s, o.seats);
  UseRunOptions(g, o.play);
  // This waits until the map file's options and those of the command line are both in, as either
  // can change the settings it looks at.
  if (!HasTroops(s.Settings)) {
    err << "tumbra-cli host: the map's options leave the game without troops\n";
    return kExitMapNotRead;
  }
  // The port and the role must be set before OpenNetworkWindow, which opens the listener from
  // them.
  s.NetPort = static_cast<std::int32_t>(o.port);

  // The lobby, as "New Game" opens it when the table has network seats.
  s.NetRole = kNetHost;
  s.NetState = kNetStateIdle;
  s.AppState = kAppWindowHolds;
  OpenNetworkWindow(g);
  Listener* listener = g.network.listener.get();
  // Failure to open shows only in the state left behind: a role that is no longer host, no
  // listener, or one that does not listen.
  if (s.NetRole != kNetHost || listener == nullptr || !listener->IsListening()) {
    err << "tumbra-cli host: cannot listen on port " << o.port << ": "
        << (listener ? listener->ErrorText() : "no sockets") << '\n';
    return kExitNoNetwork;
  }
  // With --port 0 the system picks the number, so the listener is asked for it. The flush lets a
  // script that waits for this line connect at once.
  out << "listening " << listener->Port() << std::endl;

  NetLobby& lobby = g.network.lobby;
  SeatChanges seats(lobby);
  while (!lobby.LobbyClosed()) {
    // Clients may already sit in the lobby when time runs out, so from here on the early exits say
    // goodbye first.
    if (deadline.Passed()) {
      LeaveWithGoodbye(platform, lobby);
      return kExitTimedOut;
    }
    NetGameTick(g);
    seats.Report(out);
  }
  out << "lobby full" << std::endl;

  // The earlier read took only the settings from the map file. It can still fail here, with every
  // seat taken.
  if (!MakeHostGame(g, o.play.mapPath)) {
    err << "tumbra-cli host: could not read the map " << o.play.mapPath << '\n';
    LeaveWithGoodbye(platform, lobby);
    return kExitMapNotRead;
  }
  if (!SendGameToEveryClient(g, deadline)) {
    // The sending can also fail because the session has ended; the role is then none and nobody is
    // left to take leave of.
    if (s.NetRole != kNetNone) LeaveWithGoodbye(platform, lobby);
    return kExitTimedOut;
  }
  // Before any move, so every client has it when the rounds begin.
  g.network.chat.Send(RunTermsText({o.play.seed, o.play.maxRounds}));

  const NetGameStop stop = PlayNetworkGame(
      g, [&] { return o.play.maxRounds; }, deadline, {});
  // Any other stop counts as a game played and goes on to the result.
  if (stop == NetGameStop::kTimedOut) {
    LeaveWithGoodbye(platform, lobby);
    return kExitTimedOut;
  }
  // Every client takes the last moves and finishes its own part; the host stays until they have
  // left, so none of them loses its host before its end.
  const Deadline settle(deadline, kSettleTime);
  // How this wait ends is not looked at: a client that lingers past the settle time delays the
  // result lines but does not turn the exit code into a failure.
  PumpUntil(g, [&] { return !AnyClient(g.network.transport); }, settle);
  out << EndLines(g, o.play.seed) << std::flush;
  if (s.NetRole != kNetNone) LeaveWithGoodbye(platform, lobby);
  return 0;
}

}  // namespace tumbra::cli
