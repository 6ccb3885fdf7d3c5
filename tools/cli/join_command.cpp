#include "tools/cli/join_command.h"

#include <chrono>
#include <memory>

#include "app/game.h"
#include "app/network_window.h"
#include "app/new_game.h"
#include "app/side_controls.h"
#include "net/lobby.h"
#include "net/transport.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "tools/cli/announcing_presentation.h"
#include "tools/cli/cli_args.h"
#include "tools/cli/net_game.h"
#include "tools/cli/net_session.h"
#include "tools/cli/net_timer_platform.h"
#include "tools/cli/personality_names.h"

namespace tumbra::cli {

namespace {

std::string Usage() {
  return "usage: tumbra-cli join HOST [--port P] --name NAME [--slot S] [--as NAME]\n"
         "       [--timeout S]\n"
         "       HOST: a name or a dotted address. --port: 1 to 65535 (default " +
         std::to_string(DefaultNetPort()) + ").\n"
         "       --name: 1 to " + std::to_string(kMaxLobbyNameLength) +
         " characters, none of $ % @ , \" or a control character.\n"
         "       --slot: 1 to 6; without it the first open seat, or the next when that is taken.\n"
         "       --as: the computer personality that plays the seat, as play --players names\n"
         "       them; without it the seat passes every phase.\n"
         "       --timeout: 1 to 86400 seconds for the whole run (default 600).\n"
         "       prints: seat SLOT / splines /\n"
         "       game 1 seed S (winner W NAME | draw) rounds R / state HASH\n"
         "       exit: 0 played to the end, 2 bad option, 3 no connection or the host\n"
         "       left, 4 timed out, 5 no seat (--slot not open or taken first, or the lobby\n"
         "       filled without us)\n";
}

// How long a client goes on taking what its host sends after its own end of the game.
constexpr auto kSettleTime = std::chrono::milliseconds(500);
// How long it waits at most for its host to acknowledge what it still has queued (its last move
// among them) before it says goodbye.
constexpr auto kSendQueuedTime = std::chrono::seconds(20);

int BadOption(std::ostream& err, const std::string& message) {
  err << "tumbra-cli join: " << message << '\n' << Usage();
  return 2;
}

int FirstOpenSeat(const GameState& s) {
  for (int slot = 1; slot <= kNumSlots; ++slot)
    if (s.Players[slot].PlayerKind == kKindOpenNetworkSlot) return slot;
  return 0;
}


}  // namespace

bool ParseJoinOptions(const std::vector<std::string>& args, JoinOptions& o, std::string& error) {
  if (args.empty() || args[0].empty() || args[0].rfind("--", 0) == 0) {
    error = "the host's name or address comes first";
    return false;
  }
  o.host = args[0];
  const ParsedArgs parsed = ParseArgs({args.begin() + 1, args.end()},
                                      {"port", "name", "slot", "timeout", "as"});
  if (!parsed.error.empty()) {
    error = parsed.error;
    return false;
  }
  const auto port = IntOption(parsed, "port", 1, 65535, error);
  if (!error.empty()) return false;
  o.port = port ? static_cast<int>(*port) : DefaultNetPort();
  const auto slot = IntOption(parsed, "slot", 1, kNumSlots, error);
  if (!error.empty()) return false;
  o.slot = slot ? static_cast<int>(*slot) : 0;
  const auto timeout = IntOption(parsed, "timeout", 1, 86400, error);
  if (!error.empty()) return false;
  if (timeout) o.timeoutSeconds = static_cast<int>(*timeout);
  const auto name = parsed.values.find("name");
  if (name == parsed.values.end()) {
    error = "--name is required";
    return false;
  }
  if (!IsSendableName(name->second)) {
    error = "--name '" + name->second + "' cannot be a player's name";
    return false;
  }
  o.name = name->second;
  if (const auto as = parsed.values.find("as"); as != parsed.values.end()) {
    o.personality = PersonalityNamed(as->second);
    if (o.personality == 0) {
      error = "--as: '" + as->second + "' is no personality";
      return false;
    }
  }
  return true;
}

namespace {

// A seat that only watches passes each phase when its turn has come; a choice of headquarters,
// which cannot be passed, it leaves to the computer.
void PassOwnTurn(Game& g, int slot) {
  GameState& s = g.state;
  Player& p = s.Players[slot];
  if (p.PlayerCountries == 0) {
    p.PlayerKind = kKindComputer;
    return;
  }
  p.PlayerKind = kKindHuman;
  if (s.AppState == kAppPlaying && s.Turn == slot && !s.TurnInProgress && p.PlayerCountries > 0)
    PassTurn(g);
}

int HostLeft(std::ostream& err) {
  err << "tumbra-cli join: " << kNoServerText << '\n';
  return kExitNoNetwork;
}

// The lobby: the seat asked for and granted, until the host says the lobby is full. Returns 0
// seated, or the exit code to end with.
int TakeASeat(Game& g, const JoinOptions& o, const Deadline& deadline, std::ostream& out,
              std::ostream& err) {
  NetLobby& lobby = g.network.lobby;
  const GameState& state = g.state;
  bool asked = false;
  bool seatShown = false;
  for (;;) {
    if (deadline.Passed()) {
      LeaveWithGoodbye(g.platform, lobby);
      return kExitTimedOut;
    }
    NetGameTick(g);
    if (state.NetRole != kNetClient) return HostLeft(err);
    if (!seatShown && lobby.MyClientIndex() != 0) {
      out << "seat " << lobby.MyClientIndex() << std::endl;
      seatShown = true;
    }
    if (lobby.LobbyClosed()) {
      if (!seatShown) {
        err << "tumbra-cli join: the lobby filled without a seat for " << o.name << '\n';
        LeaveWithGoodbye(g.platform, lobby);
        return kExitNoSeat;
      }
      out << "splines" << std::endl;
      return 0;
    }
    // Choosing: the list is here and no answer is awaited.
    if (state.NetState != kNetStateChoosing || !lobby.ListReceived() ||
        lobby.PendingSlot() != 0 || lobby.MyClientIndex() != 0) {
      continue;
    }
    if (asked && o.slot != 0) {
      err << "tumbra-cli join: seat " << o.slot << " was taken first\n";
      LeaveWithGoodbye(g.platform, lobby);
      return kExitNoSeat;
    }
    // Without --slot and no seat open, one may open again when somebody leaves.
    const int slot = o.slot != 0 ? o.slot : FirstOpenSeat(state);
    if (slot == 0) continue;
    const ColorRequest request = lobby.RequestColor(slot, o.name);
    if (request == ColorRequest::kSent) {
      asked = true;
    } else {
      err << "tumbra-cli join: seat " << slot << " is not open\n";
      LeaveWithGoodbye(g.platform, lobby);
      return kExitNoSeat;
    }
  }
}

}  // namespace

int RunJoin(const std::vector<std::string>& args, const std::string& programFolder,
            Platform& platform, std::ostream& out, std::ostream& err) {
  JoinOptions o;
  std::string error;
  if (!ParseJoinOptions(args, o, error)) return BadOption(err, error);
  const Deadline deadline(o.timeoutSeconds);

  if (platform.Network() == nullptr) {
    err << "tumbra-cli join: there is no network here\n";
    return kExitNoNetwork;
  }
  // The seed only drives this program's own computer player: the host's draws decide the rest.
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  // The network timer runs among the events, as in the game's window.
  NetTimerPlatform desktop(platform);
  Game g(desktop, static_cast<std::uint64_t>(now));
  desktop.SetNetTimerTick([&g] { NetTimerTick(g); });
  GameState& s = g.state;
  SetUpHeadlessProgram(g, programFolder);
  AnnouncingPresentation presentation(g);
  g.show = &presentation;
  UseHeadlessSettings(s);
  s.NetPort = static_cast<std::int32_t>(o.port);
  s.NetRole = kNetClient;
  s.NetState = kNetStateIdle;
  s.AppState = kAppWindowHolds;
  OpenNetworkWindow(g);
  if (!PressJoin(g, o.host)) {
    if (deadline.Passed()) return kExitTimedOut;
    err << "tumbra-cli join: Unable to connect to " << o.host << " port " << o.port << ".\n";
    return kExitNoNetwork;
  }
  if (const int code = TakeASeat(g, o, deadline, out, err); code != 0) return code;

  NetLobby& lobby = g.network.lobby;
  if (!PumpUntil(g, [&] { return s.NetRole != kNetClient || s.NetState == kNetStateTransferDone; },
                 deadline)) {
    LeaveWithGoodbye(platform, lobby);
    return kExitTimedOut;
  }
  if (s.NetRole != kNetClient) return HostLeft(err);
  StartJoinedGame(g);
  const int mine = lobby.MyClientIndex();
  if (o.personality != 0) {
    s.Players[mine].PlayerKind = kKindComputer;
    s.Players[mine].PlayerPersonality = static_cast<std::int16_t>(o.personality);
  }
  const auto watch = [&](Game& game) {
    if (o.personality == 0) PassOwnTurn(game, mine);
  };
  // Until the host's word on the round limit is in, the longest game "play" allows.
  const auto maxRounds = [&] {
    const auto terms = ReadRunTerms(g.network.chat);
    return terms ? terms->maxRounds : kMostRounds;
  };
  const NetGameStop stop = PlayNetworkGame(g, maxRounds, deadline, watch);
  if (stop == NetGameStop::kLeft) return HostLeft(err);
  if (stop == NetGameStop::kTimedOut) {
    LeaveWithGoodbye(platform, lobby);
    return kExitTimedOut;
  }
  // What is still on its way here (the other copies' last moves) is taken before the end.
  const Deadline settle(deadline, kSettleTime);
  PumpUntil(g, [&] { return settle.Passed(); }, deadline);
  if (s.NetRole != kNetClient) return HostLeft(err);
  const auto terms = ReadRunTerms(g.network.chat);
  out << EndLines(g, terms ? terms->seed : 0) << std::flush;
  LeaveAfterSending(g, Deadline(deadline, kSendQueuedTime));
  return 0;
}

}  // namespace tumbra::cli
