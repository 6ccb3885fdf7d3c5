// Reading a saved game. The file is read whole into a SavedGame and every value checked before
// anything of the running game changes; what depends on the map (country numbers, totals) is
// checked against the map the game is to be applied to.
#pragma once

#include <string>

#include "storage/saved_game.h"
#include "storage/text_file.h"

namespace tumbra {

class Map;
struct GameCore;

// Reads the file at path. Comment lines and lines without "=" are skipped and entries are found
// by key, in any order; unknown keys are passed over. Returns the error (and leaves `out` half
// filled) when the file cannot be read, an entry has too few or too many fields, a value or a
// slot is outside its table or does not fit, or the turn, phase, round, a player or a
// statistics row is missing.
std::optional<FileError> ReadSavedGame(const std::string& path, SavedGame& out);

// Whether the saved game can be applied to this map: every country of it there and none past
// it, every player's country count within it, a move source and a last choice that are its
// countries.
// Returns the error number, or 0.
int SavedGameFitsMap(const SavedGame& saved, const Map& map);

// Applies a saved game that fits the game's map: turn, phase, round, countries, players,
// statistics, the chart's rounds and the log (empty when the file has none), and those of the
// other resume entries the file holds; those it lacks keep their values.
void ApplySavedGame(GameCore& g, const SavedGame& saved);

// The error message of a saved game that cannot be read or applied ("ReadGameData - ").
void ShowReadGameError(GameCore& g, int number, const std::string& description);

}  // namespace tumbra
