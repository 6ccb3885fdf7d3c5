// Bringing the program up: defaults, paths, the settings file, the menus and the timers.
#pragma once

#include <string>

namespace tumbra {

struct Game;

// The four fixed paths under the program folder.
void SetPaths(Game& g, const std::string& programFolder);
// Runs the start-up in its fixed order. Returns false when another copy of the program
// already runs from the same folder: this one then ends at once, silently. A folder that
// cannot be written starts all the same; the settings file gives its file error.
bool Startup(Game& g, const std::string& programFolder);

}  // namespace tumbra
