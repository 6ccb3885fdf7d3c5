#include "tools/cli/join_command.h"

#include <memory>

#include "net/lobby.h"
#include "net/transport.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "tools/cli/cli_args.h"
#include "tools/cli/net_session.h"

namespace tumbra::cli {

namespace {

std::string Usage() {
  return "usage: tumbra-cli join HOST [--port P] --name NAME [--slot S] [--timeout S]\n"
         "       HOST: a name or a dotted address. --port: 1 to 65535 (default " +
         std::to_string(DefaultNetPort()) + ").\n"
         "       --name: 1 to " + std::to_string(kMaxLobbyNameLength) +
         " characters, none of $ % @ , \" or a control character.\n"
         "       --slot: 1 to 6; without it the first open seat, or the next when that is taken.\n"
         "       --timeout: 1 to 86400 seconds for the whole run (default 600).\n"
         "       prints: seat SLOT / splines\n"
         "       exit: 0 seated and the lobby full, 2 bad option, 3 no connection or the host\n"
         "       left, 4 timed out, 5 no seat (--slot not open or taken first, or the lobby\n"
         "       filled without us)\n";
}

int BadOption(std::ostream& err, const std::string& message) {
  err << "tumbra-cli join: " << message << '\n' << Usage();
  return 2;
}

// What the lobby tells the program around it; only the host's departure matters here.
struct HostWatch : LobbyListener {
  void ShowNoServer() override { hostLeft = true; }
  bool hostLeft = false;
};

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
                                      {"port", "name", "slot", "timeout"});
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
  return true;
}

int RunJoin(const std::vector<std::string>& args, Platform& platform, std::ostream& out,
            std::ostream& err) {
  JoinOptions o;
  std::string error;
  if (!ParseJoinOptions(args, o, error)) return BadOption(err, error);
  const Deadline deadline(o.timeoutSeconds);

  NetworkService* network = platform.Network();
  if (network == nullptr) {
    err << "tumbra-cli join: there is no network here\n";
    return kExitNoNetwork;
  }
  GameState state;
  SetPlayerDefaults(state);
  HostWatch watch;
  NetTransport net(kNetClient, &platform);
  NetLobby lobby(state, net, &watch, &platform);
  lobby.OpenAsClient();

  std::unique_ptr<Connection> connection = network->Connect(o.host, o.port);
  while (connection->State() == ConnectionState::kConnecting) {
    if (deadline.Passed()) return kExitTimedOut;
    WaitATick(platform);
  }
  if (!lobby.Joined(std::move(connection))) {
    err << "tumbra-cli join: Unable to connect to " << o.host << " port " << o.port << ".\n";
    return kExitNoNetwork;
  }

  bool asked = false;
  bool seatShown = false;
  for (;;) {
    if (deadline.Passed()) {
      LeaveWithGoodbye(platform, lobby);
      return kExitTimedOut;
    }
    NetworkTick(platform, net, lobby);
    if (watch.hostLeft || state.NetRole != kNetClient) {
      err << "tumbra-cli join: " << kNoServerText << '\n';
      return kExitNoNetwork;
    }
    if (!seatShown && lobby.MyClientIndex() != 0) {
      out << "seat " << lobby.MyClientIndex() << std::endl;
      seatShown = true;
    }
    if (lobby.LobbyClosed()) {
      if (!seatShown) {
        err << "tumbra-cli join: the lobby filled without a seat for " << o.name << '\n';
        LeaveWithGoodbye(platform, lobby);
        return kExitNoSeat;
      }
      out << "splines" << std::endl;
      LeaveWithGoodbye(platform, lobby);
      return 0;
    }
    // Choosing: the list is here and no answer is awaited.
    if (state.NetState != kNetStateChoosing || !lobby.ListReceived() ||
        lobby.PendingSlot() != 0 || lobby.MyClientIndex() != 0) {
      continue;
    }
    if (asked && o.slot != 0) {
      err << "tumbra-cli join: seat " << o.slot << " was taken first\n";
      LeaveWithGoodbye(platform, lobby);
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
      LeaveWithGoodbye(platform, lobby);
      return kExitNoSeat;
    }
  }
}

}  // namespace tumbra::cli
