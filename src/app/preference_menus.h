// The Preferences menu's check marks and the settings they mirror.
#pragma once

namespace tumbra {

struct Game;

// Checks exactly one item in each of the border-style, sound and computer-speed menus: the
// items the settings name (the start value's item for a setting outside its range).
void CheckPreferenceMenus(Game& g);

}  // namespace tumbra
