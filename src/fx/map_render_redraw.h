// The two redraw entries every other part calls after changing what the map shows.
#pragma once

namespace tumbra {

struct GameScene;

// The still map again: the land drawing into MapBuffer over what it holds.
void RedrawMap(GameScene& g);
// Every unowned country takes the unoccupied colour (after that colour changed).
void RecolorNeutralCountries(GameScene& g);
// Unowned countries back in the unoccupied colour during a game, the ocean, then the land.
void RedrawOceanAndLand(GameScene& g);

}  // namespace tumbra
