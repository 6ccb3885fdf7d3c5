// Our own artwork, drawn by code in the layouts the game reads: the map tile sheet, the debris
// and wave sprites, and the program icon.
#pragma once

#include "fx/surface.h"

namespace tumbra {

// 608 x 128: country tiles in four rounding sets for the twelve colours, their masks, contour and
// border marks, fillets, the HQ pattern, digits, piers and the player-kind icons.
Surface MakeLandMapSheet();
// 70 x 105: ten debris shapes in thirteen colour rows, their masks and the two shadows.
Surface MakeBallSheet();
// 25 x 20: eight wave crests and two splashes, five frames each, with masks.
Surface MakeWaveSheet();
// A square program icon of the given size.
Surface MakeProgramIcon(int size);
// The troop-move fraction buttons' pictures: a disc with 1, 2 or 3 quarters filled, or all 4,
// on the window's background.
Surface MakeFractionPicture(int quarters, int size);

}  // namespace tumbra
