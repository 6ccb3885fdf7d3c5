// Saved games in the program: the file dialogs for saving and loading a game, and loading a
// saved game by path with its map.
#pragma once

#include <cstdint>
#include <string>

namespace tumbra {

struct Game;
struct SavedGame;

inline constexpr const char* kGameFileFilter = "Save Files (.sav)|*.sav|All Files|*.*";

// "Save Current Game": asks for a file name (the map's own name with ".sav"), re-saves the map
// and writes the game at `turn` and `phase`. A map that cannot be re-saved stops it, so a saved
// game never points at a map file older than itself.
void SaveGameDialog(Game& g, std::int16_t turn, std::int16_t phase);

// Loads the saved game at path: its map by path ("Map Not Found"), the map's stamp
// ("Timestamp Mismatch"), then the game. On any refusal or error nothing of the running program
// changes. `saved` receives what the file held (the caller asks whether it carried the turn
// flags).
bool LoadGameFile(Game& g, const std::string& path, SavedGame& saved);

// "Load Saved Game": asks for a saved game in Maps/ and loads it; cancelling returns false
// quietly, a name that is not there gives "File Not Found".
bool LoadGameDialog(Game& g, SavedGame& saved);

}  // namespace tumbra
