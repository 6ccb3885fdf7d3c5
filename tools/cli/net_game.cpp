/*
 * Drives a network game by hand: PlayNetworkGame alternates a tick of the game loop with a
 * NetGameTick, while waits for a condition go through PumpUntil. Ticks change the role,
 * application state and round counter in Game, and the loops look at these again between ticks.
 * The platform in Game must run the network timer from DoEvents, as nothing here pumps the
 * transport itself.
 */
#include "tools/cli/net_game.h"

#include <charconv>
#include <thread>

#include "app/game.h"
#include "app/game_loop.h"
#include "net/chat.h"
#include "net/lobby.h"
#include "net/transport.h"
#include "tools/cli/state_hash.h"
#include "rules/totals.h"

namespace tumbra::cli {

namespace {

// A whole number within low..high, and nothing else.
template <typename T>
std::optional<T> Number(const std::string& text, T low, T high) {
  T value{};
  const char* end = text.data() + text.size();
  // from_chars takes no leading space or plus sign, and the test against `end` refuses a tail, as
  // in "12x".
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty() || value < low || value > high)
    return std::nullopt;
  return value;
}

}  // namespace

void NetGameTick(Game& g) {
  // The network timer runs among the events.
  g.platform.DoEvents();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool PumpUntil(Game& g, const std::function<bool()>& done, const Deadline& deadline) {
  while (!done() && !deadline.Passed()) NetGameTick(g);
  // Asked again, since the tick that outlasts the deadline may also have met the condition; `done`
  // must bear repeated calls.
  return done();
}

bool SendWhatIsQueued(Game& g, const Deadline& deadline) {
  const NetTransport& net = g.network.transport;
  return PumpUntil(
      g,
      [&] {
        if (g.state.NetRole == kNetNone) return true;
        // A client looks only at row 0, the host at rows 1 to kNetRows; a disconnected peer's
        // queue holds nobody up.
        for (int c = net.Role() == kNetClient ? 0 : 1; c <= kNetRows; ++c) {
          if (!net.MsgQ(c).Empty() && net.IsConnected(c)) return false;
          if (net.Role() == kNetClient) break;
        }
        return true;
      },
      deadline);
}

void LeaveAfterSending(Game& g, const Deadline& deadline) {
  SendWhatIsQueued(g, deadline);
  if (g.state.NetRole != kNetNone) LeaveWithGoodbye(g.platform, g.network.lobby);
}

NetGameStop PlayNetworkGame(Game& g, const std::function<std::int32_t()>& maxRounds,
                            const Deadline& deadline,
                            const std::function<void(Game&)>& beforeTick) {
  GameState& s = g.state;
  for (;;) {
    if (s.NetRole == kNetNone) return NetGameStop::kLeft;
    // Tested before the deadline, so a game that finishes in its last tick counts as ended, not
    // timed out.
    if (s.AppState != kAppPlaying || s.TurnCounter >= maxRounds()) return NetGameStop::kEnded;
    if (deadline.Passed()) return NetGameStop::kTimedOut;
    if (beforeTick) beforeTick(g);
    GameTimerTick(g);
    // The moves of the other copies come in between the ticks of the game loop.
    if (s.NetRole != kNetNone) NetGameTick(g);
  }
}

GameOutcome NetOutcome(const Game& g) {
  GameOutcome outcome;
  outcome.rounds = g.state.TurnCounter;
  // At the round limit the game is still in play, so no winner is looked for.
  if (g.state.AppState != kAppPlaying) outcome.winner = SoleSurvivor(g.state);
  return outcome;
}

std::string EndLines(const Game& g, std::uint64_t seed) {
  const GameOutcome outcome = NetOutcome(g);
  const std::string name =
      outcome.winner != 0 ? g.state.Players[outcome.winner].PlayerName : std::string();
  return OutcomeLine(1, seed, outcome, name) + StateLine(g);
}

std::string RunTermsText(const RunTerms& terms) {
  return "seed " + std::to_string(terms.seed) + " rounds " + std::to_string(terms.maxRounds);
}

std::optional<RunTerms> ReadRunTerms(const NetChat& chat) {
  const auto& rows = chat.Rows();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    // The host's own line only: a player could say the same words.
    if (row->sender != 0) continue;
    const std::string& text = row->text;
    if (text.rfind("seed ", 0) != 0) continue;
    const std::size_t rounds = text.find(" rounds ");
    if (rounds == std::string::npos) continue;
    // In "seed 42 rounds 100" `rounds` is 7: two characters from 5 give 42, the rest from 15 gives
    // 100.
    const auto seed = Number<std::uint64_t>(text.substr(5, rounds - 5), 0, INT64_MAX);
    const auto limit = Number<std::int32_t>(text.substr(rounds + 8), 1, kMostRounds);
    if (!seed || !limit) continue;
    return RunTerms{*seed, *limit};
  }
  return std::nullopt;
}

}  // namespace tumbra::cli
