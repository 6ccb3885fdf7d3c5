#include "tools/cli/host_command.h"

#include <algorithm>
#include <memory>

#include "net/lobby.h"
#include "net/transport.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "tools/cli/cli_args.h"
#include "tools/cli/net_session.h"
#include "tools/cli/personality_names.h"
#include "tools/cli/seat_changes.h"

namespace tumbra::cli {

namespace {

std::string Usage() {
  return "usage: tumbra-cli host [--port P] --players SEAT,SEAT,... [--timeout S]\n"
         "       SEAT: net (a seat for a network player) or a computer personality, as play\n"
         "       --players takes them; 2 to 6 seats, at least one of them net.\n"
         "       --port: 0 to 65535, 0 lets the system choose (default " +
         std::to_string(DefaultNetPort()) + ").\n"
         "       --timeout: 1 to 86400 seconds for the whole run (default 600).\n"
         "       prints: listening PORT / joined SLOT NAME / left SLOT / lobby full\n"
         "       exit: 0 lobby full, 2 bad option, 3 cannot listen, 4 timed out\n";
}

// How long the host waits for every client to acknowledge that the lobby is full.
constexpr auto kAckWait = std::chrono::seconds(10);

int BadOption(std::ostream& err, const std::string& message) {
  err << "tumbra-cli host: " << message << '\n' << Usage();
  return 2;
}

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

// The table the game's Players dialog would have made: computers, network seats, nobody.
void SetUpSeats(GameState& s, const std::vector<int>& seats) {
  SetPlayerDefaults(s);
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    Player& p = s.Players[slot];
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

bool HasFreeRow(const NetTransport& net) {
  for (int c = 1; c <= kNetRows; ++c)
    if (net.NetArray(c) == 0) return true;
  return false;
}

// Clients that connected, taken into the lobby while it takes them; the others wait unanswered.
void AcceptWaiting(Listener& listener, NetLobby& lobby, const NetTransport& net) {
  while (!lobby.LobbyClosed() && HasFreeRow(net)) {
    std::unique_ptr<Connection> request = listener.Accept();
    if (!request) return;
    lobby.AcceptClient(std::move(request));
  }
}

// Every client still there has acknowledged everything it was sent.
bool AllHeard(const NetTransport& net) {
  for (int c = 1; c <= kNetRows; ++c)
    if (net.NetArray(c) > 0 && !net.MsgQ(c).Empty()) return false;
  return true;
}

}  // namespace

bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& o, std::string& error) {
  const ParsedArgs parsed = ParseArgs(args, {"port", "players", "timeout"});
  if (!parsed.error.empty()) {
    error = parsed.error;
    return false;
  }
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

int RunHost(const std::vector<std::string>& args, Platform& platform, std::ostream& out,
            std::ostream& err) {
  HostOptions o;
  std::string error;
  if (!ParseHostOptions(args, o, error)) return BadOption(err, error);
  const Deadline deadline(o.timeoutSeconds);

  NetworkService* network = platform.Network();
  if (network == nullptr) {
    err << "tumbra-cli host: there is no network here\n";
    return kExitNoNetwork;
  }
  GameState state;
  SetUpSeats(state, o.seats);
  NetTransport net(kNetHost, &platform);
  NetLobby lobby(state, net, nullptr, &platform);
  lobby.OpenAsHost();
  const std::unique_ptr<Listener> listener = network->Listen(o.port);
  if (!listener || !listener->IsListening()) {
    err << "tumbra-cli host: cannot listen on port " << o.port << ": "
        << (listener ? listener->ErrorText() : "no sockets") << '\n';
    return kExitNoNetwork;
  }
  out << "listening " << listener->Port() << std::endl;

  SeatChanges seats(lobby);
  while (!lobby.LobbyClosed()) {
    if (deadline.Passed()) {
      LeaveWithGoodbye(platform, lobby);
      return kExitTimedOut;
    }
    AcceptWaiting(*listener, lobby, net);
    NetworkTick(platform, net, lobby);
    seats.Report(out);
  }
  listener->Close();
  out << "lobby full" << std::endl;

  const Deadline ackWait(deadline, kAckWait);
  while (!AllHeard(net) && !ackWait.Passed()) NetworkTick(platform, net, lobby);
  const bool timedOut = !AllHeard(net) && deadline.Passed();
  LeaveWithGoodbye(platform, lobby);
  return timedOut ? kExitTimedOut : 0;
}

}  // namespace tumbra::cli
