// The neutral troops a new game starts with, by the placement options.
#pragma once

namespace tumbra {

struct GameCore;

// Troops in the neutral countries as InitTroopPl and InitTroopCt ask, from the game's generator.
void PlaceInitialTroops(GameCore& g);

}  // namespace tumbra
