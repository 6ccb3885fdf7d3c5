// What "tumbra-cli play" and "tumbra-cli resume" share: the start values of a program without a
// window, the settings a computer-only game runs with, and the loop that plays a game on from
// where it stands to its end.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "base/limits.h"
#include "rules/game_log.h"

namespace tumbra {
struct Game;
struct GameState;
}  // namespace tumbra

namespace tumbra::cli {

// How one game ended: the slot that won (0 for a draw) after `rounds` rounds. A game that broke
// a rule of the bookkeeping or stopped moving ends at once with `fault` saying what happened;
// `fileError` says a picture or a saved game could not be written.
struct GameOutcome {
  int winner = 0;
  std::int32_t rounds = 0;
  std::string fault;
  std::string fileError;
  // The final scoring of a game that ended (won or drawn), slots 1..6: the score as a whole
  // number (-1 for a slot that did not play) and the rank.
  std::array<std::int32_t, kNumSlots + 1> score{};
  std::array<std::int32_t, kNumSlots + 1> rank{};
};

// "scores K S1/R1 ... S6/R6" with a newline.
std::string ScoresLine(int k, const GameOutcome& outcome);

// "log K round R: TEXT" with a newline for each entry of the log, oldest first.
std::string LogLines(int k, const GameLog& log);

// The start values of a fresh program without its settings file, showing nothing.
void SetUpHeadlessProgram(Game& g, const std::string& programFolder);

// No pauses between the computer decisions; nothing is heard, animated or flashed (there is no
// flash timer to end a flash, and a picture shows the countries in their owners' colours).
void UseHeadlessSettings(GameState& s);

// Called between ticks when the round has just changed; returns a file error to stop with, or
// an empty string.
using RoundChanged = std::function<std::string(Game& g)>;

// Plays the game in g on from where it stands until one player is left, the round counter
// reaches maxRounds, or the bookkeeping breaks, which is checked first and after every tick.
GameOutcome PlayOn(Game& g, std::int32_t maxRounds, const RoundChanged& roundChanged = {});

// The report line of game k of a run: "game K seed S winner W NAME rounds R" or
// "game K seed S draw rounds R", with a newline. `winnerName` is the winner's personality.
std::string OutcomeLine(int k, std::uint64_t seed, const GameOutcome& outcome,
                        const std::string& winnerName);

}  // namespace tumbra::cli
