// The sprite sheets the game draws with: read from bitmaps in the program folder, so players
// can swap the art, or made in memory when a file is missing or unusable.
#pragma once

#include "fx/game_scene.h"

namespace tumbra {

// File names of the three sheets in the program folder.
inline constexpr const char* kLandMapFile = "LandMap.bmp";
inline constexpr const char* kBallPicFile = "BallPic.bmp";
inline constexpr const char* kWaterPicFile = "WaterPic.bmp";

// Fills g.gfx.LandMap, BallPic and WaterPic. A file that is missing, damaged or not exactly the
// sheet's size is passed over silently for the sheet drawn by code.
void LoadArt(GameScene& g);

}  // namespace tumbra
