// Writing a saved game: the map it belongs to by path and stamp, the turn, every country, every
// player and the statistics, then the entries that let a game saved here go on exactly as it
// would have (the generator, the computer players' grudges and last choice, the turn flags).
#pragma once

#include <cstdint>
#include <string>

namespace tumbra {

struct GameCore;

// The bytes of the file for the current game, saved at `turn` and `phase`; CR LF after every
// line. The map is named by its MapName and MapStamp.
std::string GameDataText(const GameCore& g, std::int16_t turn, std::int16_t phase);

// Replaces the file at path with GameDataText, whole or not at all. Returns false after showing
// the file error; the old file is then left as it was.
bool WriteGameData(GameCore& g, const std::string& path, std::int16_t turn, std::int16_t phase);

}  // namespace tumbra
