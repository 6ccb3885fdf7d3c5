// "tumbra-cli play": whole games between computer players, as fast as the machine runs them,
// each checked move by move against the rules' bookkeeping.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/game_state.h"
#include "tools/cli/play_loop.h"

namespace tumbra {
struct Game;
}

namespace tumbra::cli {

// Everything a run of games is played with, checked.
struct PlayOptions {
  std::uint64_t seed = 0;  // game k uses seed + k - 1
  int games = 1;
  std::int32_t maxRounds = 500;
  // A map file to play on; empty: each game makes a new map from the terraform options.
  std::string mapPath;
  // Settings given on the command line, applied over the defaults (or over a map file's options).
  std::vector<std::pair<std::int16_t GameSettings::*, std::int16_t>> settings;
  // The personality 1..12 of slots 1, 2, ...; the other slots do not play.
  std::vector<int> personalities = {1, 2, 3, 4, 5, 6};
  // A folder for pictures of the map while a game runs; empty: none.
  std::string snapshotsDir;
  std::int32_t snapshotEvery = 10;
  // A folder for the map and the saved game after every saveEvery-th round; empty: none.
  std::string saveDir;
  std::int32_t saveEvery = 0;
  // Print each game's final scores and ranks after its line.
  bool scores = false;
  // Print each game's log after its line (and its scores).
  bool log = false;
  // Where the Custom personality files are read from.
  std::string programFolder;
};

// A game must have troops somewhere: no initial placement and no reinforcements is refused, as
// the game settings dialog refuses it.
bool HasTroops(const GameSettings& settings);

// Reads the arguments after "play". Returns false with `error` set for a bad option.
bool ParsePlayOptions(const std::vector<std::string>& args, PlayOptions& options,
                      std::string& error);

// Shown a game that was played to its end (not one that broke a rule on the way), with its
// outcome, before the game is gone.
using FinishedGame = std::function<void(const Game& g, const GameOutcome& outcome)>;

// Plays game k (1-based) of the run to its end: a winner, the round limit, or a fault. Messages of
// the engine (a damaged map file) go to `messages`; `mapLoaded` is false when the map file could
// not be read.
GameOutcome PlayGame(const PlayOptions& options, int k, std::ostream& messages, bool& mapLoaded,
                     const FinishedGame& finished = {});

// Runs the command with the arguments after "play". Returns the exit code: 0 done, 1 the map
// could not be read or a snapshot or saved game not written, 2 a bad option (with a message on
// `err`), 3 a game broke a rule or stopped moving (with a message on `err`).
int RunPlay(const std::vector<std::string>& args, const std::string& programFolder,
            std::ostream& out, std::ostream& err);

}  // namespace tumbra::cli
