// Maps on disk in the program: loading a map file (its options alone, or the whole map), the
// file dialogs for loading and saving, and re-saving a map under its own name.
#pragma once

#include <optional>
#include <string>

namespace tumbra {

struct Game;
struct SavedGame;

// The file dialogs' filter: "description|pattern|description|pattern".
inline constexpr const char* kMapFileFilter = "Map Files (.map)|*.map|All Files|*.*";

// Loads the map file at path: its options, preferences and players, and unless optionsOnly its
// grid, names and hi-score list. A file that cannot be read whole, or whose map is larger than
// the screen allows ("Map Too Large"), shows its message and leaves everything as it was. On
// success the window takes the map's resolution.
bool LoadMapFile(Game& g, const std::string& path, bool optionsOnly);

// LoadMapFile for a saved game: the map must carry the game's stamp ("Timestamp Mismatch") and
// the game must fit the map; the map is taken on only when both hold. The game itself is the
// caller's to apply.
bool LoadMapFileForGame(Game& g, const std::string& path, const SavedGame& saved);

// The file dialog of "Load Map": the path of a map file in Maps/ that is there. Cancelling
// gives nothing quietly; a name that is not there gives "File Not Found" and nothing.
std::optional<std::string> AskForMapFile(Game& g);

// "Load Map": asks for a map file in Maps/ and loads it. Cancelling returns false quietly; a
// name that is not there gives "File Not Found".
bool LoadMapDialog(Game& g, bool optionsOnly);

// "Save Current Map": asks for a file name (proposing the map's own name, or Tumbra.map) and
// writes the map there; the map is then known by that name. A failed write keeps the old name.
void SaveMapDialog(Game& g);

// Writes the map over its own file (MapName), with the options, names and hi-score list as they
// are now. Returns false after showing the file error.
bool ResaveMap(Game& g);

}  // namespace tumbra
