// The Preferences menu's check marks and the settings they mirror.
#pragma once

#include <string>

namespace tumbra {

struct Game;

// Checks exactly one item in each of the border-style, sound and computer-speed menus: the
// items the settings name (the start value's item for a setting outside its range).
void CheckPreferenceMenus(Game& g);

// Reads a settings file (or a map file's settings) into the game, then the menu checks follow
// the settings, also after an error in an entry: entries read before it may have changed them.
// A file that cannot be read changes nothing, menus included.
bool ReadSettingsFile(Game& g, const std::string& path);

}  // namespace tumbra
