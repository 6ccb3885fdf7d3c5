// What "tumbra-cli host" and "tumbra-cli join" share once the lobby is full: the game and the
// network timers run by hand until the game ends, the chat line that tells the clients the run's
// seed and round limit, and the lines every copy prints at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "tools/cli/net_session.h"
#include "tools/cli/play_loop.h"

namespace tumbra {
struct Game;
class NetChat;
}  // namespace tumbra

namespace tumbra::cli {

// One tick of the network timer: the events, the pump, and a wait of about a millisecond.
void NetGameTick(Game& g);

// Runs the network timer (and the events with it) until `done` holds or `deadline` passes; about
// a millisecond a tick. Returns done().
bool PumpUntil(Game& g, const std::function<bool()>& done, const Deadline& deadline);

// Runs the network timer until everything this copy queued has been acknowledged (by peers still
// connected), the network game is left, or `deadline` passes. A copy calls it before its goodbye,
// so its last move is not lost on a slow link. True when nothing waits any more.
bool SendWhatIsQueued(Game& g, const Deadline& deadline);

// Leaves the network game once everything queued is acknowledged (or `deadline` has passed):
// SendWhatIsQueued, then the goodbye.
void LeaveAfterSending(Game& g, const Deadline& deadline);

// How a copy's part of the game ended.
enum class NetGameStop {
  kEnded,     // a winner, or the round limit reached
  kLeft,      // the network game was left under it (the host went away)
  kTimedOut,  // the deadline passed first
};

// Plays on with the game loop and the network timer until one player is left, the round counter
// reaches maxRounds() (asked again every tick, as a client learns it from its host), the network
// game is left, or the deadline passes. `beforeTick` runs before each tick of the game loop.
NetGameStop PlayNetworkGame(Game& g, const std::function<std::int32_t()>& maxRounds,
                            const Deadline& deadline, const std::function<void(Game&)>& beforeTick);

// How the game in g stands: the last player left as the winner, else a draw, after the rounds
// counted so far.
GameOutcome NetOutcome(const Game& g);

// The "game 1 ..." line and the "state ..." line; a winner is named by its player's name, which
// every copy has.
std::string EndLines(const Game& g, std::uint64_t seed);

// The longest round limit "play" takes, and so the one a client plays to until it hears another.
constexpr std::int32_t kMostRounds = 30000;

// The run that the host tells its clients by chat: its seed and its round limit.
struct RunTerms {
  std::uint64_t seed = 0;
  std::int32_t maxRounds = 0;
};
// "seed N rounds R".
std::string RunTermsText(const RunTerms& terms);
// The newest chat line of that form, read strictly; nothing when none has come (or it is bad).
std::optional<RunTerms> ReadRunTerms(const NetChat& chat);

}  // namespace tumbra::cli
