// Reading a map file's map-data section: the grid, the names and the hi-score list.
#pragma once

#include <string>

#include "rules/hi_scores.h"

namespace tumbra {

class Map;
struct GameCore;

// Reads the map-data section of the file at path into the current map and hi-score list, for a
// grid of the current map's size (the caller has applied the file's resolution). Everything is
// read and checked before anything is stored: a damaged file (a heading out of place, a grid
// of another size, a country with more than 20 neighbours) shows the file error, returns false
// and changes nothing. On success MapName becomes path; the derived data is the caller's
// job (FinishUpLoad).
bool ReadMapData(GameCore& g, const std::string& path);

// The same into `map` (already sized for the file's resolution; an empty row line keeps its
// row) and `scores`, which change only when the whole file checks out. Errors are shown through
// the game's desktop.
bool ReadMapDataInto(GameCore& g, const std::string& path, Map& map, HiScoreList& scores);

}  // namespace tumbra
