// The two redraw entries every other part calls after changing what the map shows.
#pragma once

namespace tumbra {

struct Game;

// The still map again: the land drawing into MapBuffer over what it holds.
void RedrawMap(Game& g);
// The preferences from the menus, unowned countries back in the unoccupied colour during a
// game, the ocean, then the land.
void RedrawScreen(Game& g);

}  // namespace tumbra
