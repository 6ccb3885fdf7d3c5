// The whole map drawn again with the preferences the menus show.
#pragma once

namespace tumbra {

struct Game;

// The preferences from the menus, unowned countries back in the unoccupied colour during a
// game, the ocean, then the land.
void RedrawScreen(Game& g);

}  // namespace tumbra
