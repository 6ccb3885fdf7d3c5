// What "tumbra-cli host" and "tumbra-cli join" share: their exit codes, the clock that bounds a
// run, one turn of the network loop, and leaving with a goodbye.
#pragma once

#include <algorithm>
#include <chrono>

namespace tumbra {
class NetLobby;
class NetTransport;
class Platform;
}  // namespace tumbra

namespace tumbra::cli {

// Exit codes of the network commands, besides 0 (done) and 2 (a bad option).
constexpr int kExitMapNotRead = 1;  // host: the --map file could not be read or has no troops
constexpr int kExitNoNetwork = 3;  // no listening, no connection, or the host went away
constexpr int kExitTimedOut = 4;   // --timeout ran out
constexpr int kExitNoSeat = 5;     // join: the seat wanted was not to be had

// The port the game's settings start with.
int DefaultNetPort();

// The end of a run of at most a given number of seconds.
class Deadline {
 public:
  explicit Deadline(int seconds)
      : end_(std::chrono::steady_clock::now() + std::chrono::seconds(seconds)) {}
  Deadline(const Deadline& outer, std::chrono::milliseconds within)
      : end_(std::min(outer.end_, std::chrono::steady_clock::now() + within)) {}
  bool Passed() const { return std::chrono::steady_clock::now() >= end_; }

 private:
  std::chrono::steady_clock::time_point end_;
};

// Lets events run (the sockets move bytes then) and waits about a millisecond: the game's
// network timer without a window.
void WaitATick(Platform& platform);

// One tick of the network timer: events, the transport's pump into the lobby, the wait.
void NetworkTick(Platform& platform, NetTransport& net, NetLobby& lobby);

// Says goodbye to every peer and lets the goodbyes and the closing leave before the program
// ends: the sockets closed by the goodbye still send what they hold while events run here.
void LeaveWithGoodbye(Platform& platform, NetLobby& lobby);

}  // namespace tumbra::cli
