// Writing a map file: the settings block followed by the map-data section (grid, country and
// water names, hi-score list), and the start-of-game snapshot DEBUG.map.
#pragma once

#include <string>

namespace tumbra {

struct GameCore;

// The bytes of the map-data section of the current map and hi-score list, CR LF after every
// line, names passed through byte for byte.
std::string MapDataSection(const GameCore& g);

// Replaces the file at path with the settings block and the map-data section, in one write so
// that a failure leaves the old file whole. Gives a map without a stamp its stamp. Does not
// change MapName. Returns false after showing the file error.
bool WriteMapFile(GameCore& g, const std::string& path);

// Writes the current map to DEBUG.map in the user's folder, keeping MapName as it is.
bool WriteStartSnapshot(GameCore& g);

}  // namespace tumbra
