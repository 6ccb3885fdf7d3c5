// Reading a settings block in the program: what the program derives from the player slots
// follows the slots as read.
#pragma once

#include <string>

namespace tumbra {

struct Game;

// ReadINI, then NumActivePlayers is counted again for the slots as read, also after a read
// that stopped at an error (the entries before it are in force). Returns ReadINI's result.
bool ReadSettings(Game& g, const std::string& path);

}  // namespace tumbra
