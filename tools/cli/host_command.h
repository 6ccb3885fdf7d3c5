// "tumbra-cli host": the host's network lobby without a window, for players who join with the
// game or with "tumbra-cli join".
#pragma once

#include <ostream>
#include <string>
#include <vector>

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
};

// Reads the arguments after "host". Returns false with `error` set for a bad option.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options,
                      std::string& error);

// Runs the command with the arguments after "host" on the platform's sockets. Prints
// "listening PORT" once it listens, then "joined SLOT NAME" and "left SLOT" as seats are taken
// and freed, and "lobby full" when every network seat is taken; then waits for the clients to
// hear so and leaves. Returns the exit code: 0 the lobby filled, 2 a bad option (nothing on
// `out`), 3 the port could not be listened on, 4 --timeout ran out.
int RunHost(const std::vector<std::string>& args, Platform& platform, std::ostream& out,
            std::ostream& err);

}  // namespace tumbra::cli
