// Reading a settings block in the program: what the program derives from the settings and the
// player slots follows them as read.
#pragma once

#include <string>

namespace tumbra {

struct Game;

// ReadINI, then the Preferences menu checks follow the settings and NumActivePlayers is counted
// again for the slots as read, also after a read that stopped at an error (the entries before it
// are in force). A file that cannot be read changes nothing. Returns ReadINI's result.
bool ReadSettings(Game& g, const std::string& path);

}  // namespace tumbra
