// The map file: the settings block followed by the map-data section (grid, country and water
// names, hi-score list), and the start-of-game snapshot DEBUG.map.
#pragma once

#include <string>

#include "rules/game_core.h"

namespace tumbra {

// The bytes of the map-data section of the current map and hi-score list, CR LF after every
// line, names passed through byte for byte.
std::string MapDataSection(const GameCore& g);

// Replaces the file at path with the settings block and the map-data section, in one write so
// that a failure leaves the old file whole. Gives a map without a stamp its stamp. Does not
// change MapName. Returns false after showing the file error.
bool WriteMapFile(GameCore& g, const std::string& path);

// Reads the map-data section of the file at path into the current map and hi-score list, for a
// grid of the current map's size (the caller has applied the file's resolution). Everything is
// read and checked before anything is stored: a damaged file shows the file error, returns
// false and changes nothing. On success MapName becomes path; the derived data is the caller's
// job (FinishUpLoad).
bool ReadMapData(GameCore& g, const std::string& path);

// The file name of path without folder and extension; "/" and "\" both end a folder. A path
// without a folder, or whose last "." lies in a folder name, is returned whole.
std::string BaseName(const std::string& path);

// Writes the current map to DEBUG.map in the program folder, keeping MapName as it is.
bool WriteStartSnapshot(GameCore& g);

}  // namespace tumbra
