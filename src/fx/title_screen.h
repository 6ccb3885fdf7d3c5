// The title picture: the game's name in block letters and the emblem, made of map cells and
// drawn like any map.
#pragma once

namespace tumbra {

struct GameScene;

// Turns the current map (already sized for the resolution) into the title picture: sea
// everywhere, the picture centred, four regions with their colours and random piers and HQ
// pattern. Every draw is a display draw.
void SetupTitleScreen(GameScene& g);

}  // namespace tumbra
