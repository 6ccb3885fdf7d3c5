// Bringing the program up: defaults, paths, the settings file, the menus and the timers.
#pragma once

#include <string>

#include "app/program_folders.h"

namespace tumbra {

struct Game;

// The fixed paths: the help and the sounds beside the program, the settings file and Maps/ in
// the user's folder (the program folder itself for a portable copy).
void SetPaths(Game& g, const ProgramFolders& folders);
void SetPaths(Game& g, const std::string& programFolder);
// Runs the start-up in its fixed order. `userData` is the desktop's per-user data folder, used
// when the program folder cannot be written (an installed copy); see ChooseProgramFolders.
// Returns false when another copy of the program already runs for the same folder: this one
// then ends at once, silently. A folder that cannot be written starts all the same; the
// settings file gives its file error.
bool Startup(Game& g, const std::string& programFolder, const std::string& userData = {});
// The same with the folders decided.
bool Startup(Game& g, const ProgramFolders& folders);

}  // namespace tumbra
