// "tumbra-cli host": the host of a network game without a window, for players who join with the
// game or with "tumbra-cli join": its lobby, the game sent to the clients, and play to the end.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/cli/play_command.h"

namespace tumbra {
class Platform;
}

namespace tumbra::cli {

// A seat of --players that a network player takes; the others hold a personality 1..12.
constexpr int kNetSeat = 0;

struct HostOptions {
  int port = 0;  // without --port the settings' default; 0 lets the system choose
  std::vector<int> seats;  // slots 1, 2, ... in order; the rest do not play
  int timeoutSeconds = 600;
  // The map and rules options of "play"; the seed from the clock without --seed, and the random
  // events off without --events.
  PlayOptions play;
};

// Reads the arguments after "host". Returns false with `error` set for a bad option.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options,
                      std::string& error);

// Runs the command with the arguments after "host" on the platform's sockets. Prints
// "listening PORT" once it listens, then "joined SLOT NAME" and "left SLOT" as seats are taken
// and freed, and "lobby full" when every network seat is taken. Then makes the game, sends it to
// the clients and plays it: computer seats here, network seats by their clients (a seat whose
// client leaves becomes a computer). At the end (one player left, or --max-rounds reached)
// prints "game 1 seed S winner W NAME rounds R" or "game 1 seed S draw rounds R" and
// "state HASH" (see state_hash.h), says goodbye and ends. Returns the exit code: 0 the game was
// played, 2 a bad option (nothing on `out`), 3 the port could not be listened on, 4 --timeout
// ran out.
int RunHost(const std::vector<std::string>& args, const std::string& programFolder,
            Platform& platform, std::ostream& out, std::ostream& err);

}  // namespace tumbra::cli
