// The pieces of the map tile sheet, each drawn into its own tiles by its own file.
#pragma once

#include "fx/surface.h"

namespace tumbra::art {

// Rows 0..12 (country tiles in the twelve colours, their masks) and the outlined fillet masks of
// row 13.
void DrawCountryTiles(Surface& sheet);
// Contour lines, border marks, the black and white blocks, the scratch tiles and the HQ pattern.
void DrawLandMarks(Surface& sheet);
// The digits 0..9 and their masks.
void DrawDigits(Surface& sheet);
// The piers of port countries.
void DrawPiers(Surface& sheet);
// The player-kind icons.
void DrawPlayerIcons(Surface& sheet);

// Where things sit on the sheet, in tiles.
constexpr int kMaskRow = 12;
constexpr int kContourRow = 13;
constexpr int kMarkColorRow = 14;
constexpr int kMarkMaskRow = 15;

}  // namespace tumbra::art
