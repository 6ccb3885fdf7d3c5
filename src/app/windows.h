// The main window's handling of the program's other windows and of a change of resolution.
#pragma once

namespace tumbra {

struct Game;

// Closes every other window that is open.
void UnloadAllWindows(Game& g);
// The window laid out for the resolution and the title picture made on the current map and shown,
// letting events run between the steps.
void ShowTitleOnMap(Game& g);
// After the resolution may have changed: a new map in the new size, laid out and redrawn.
void ChangeRes(Game& g);

}  // namespace tumbra
