// The title picture: the game's name in block letters and the emblem, made of map cells and
// drawn like any map.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tumbra {

struct GameScene;

// The rows of the picture for a resolution: 64 x 36 cells at 1, 80 x 38 otherwise.
std::span<const std::string_view> TitlePicture(int resolution);

// Turns the current map (already sized for the resolution) into the title picture: sea
// everywhere, the picture centred, four regions with their colours and random piers and HQ
// pattern. Every draw is a display draw.
void SetupTitleScreen(GameScene& g);

}  // namespace tumbra
