// "tumbra-cli join": a network player without a window, joining a host's lobby, taking a seat and
// playing it (as a computer personality) or watching the game to its end.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tumbra {
class Platform;
}

namespace tumbra::cli {

struct JoinOptions {
  std::string host;  // a name or a dotted address
  int port = 0;      // without --port the settings' default
  std::string name;
  int slot = 0;  // 0: the first open seat, and the next if that one is taken meanwhile
  int timeoutSeconds = 600;
  // The personality 1..12 that plays the seat; 0: the seat passes every phase.
  int personality = 0;
};

// Reads the arguments after "join". Returns false with `error` set for a bad option.
bool ParseJoinOptions(const std::vector<std::string>& args, JoinOptions& options,
                      std::string& error);

// Runs the command with the arguments after "join" on the platform's sockets. Prints "seat SLOT"
// when the host grants a seat and "splines" when the host says the lobby is full. Then takes the
// host's game and plays its seat to the end of the game, or to the host's round limit, and
// prints the same "game 1 ..." and "state HASH" lines as the host, then leaves.
// Returns the exit code: 0 played to the end, 2 a bad option (nothing on `out`), 3 no connection
// or the host left, 4 --timeout ran out, 5 no seat: --slot was not open or was taken first, or
// the lobby filled without this player.
int RunJoin(const std::vector<std::string>& args, const std::string& programFolder,
            Platform& platform, std::ostream& out, std::ostream& err);

}  // namespace tumbra::cli
