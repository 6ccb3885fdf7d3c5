// The 8 x 8 icons of the tile sheet (the player kinds, the open seat's arrow) as Qt images.
#pragma once

#include <QImage>

#include "fx/surface.h"

namespace tumbra {

// The icon in `column` of the sheet, its mask applied: opaque where the mask is black.
QImage TileIcon(const Surface& sheet, int column);

// The red arrow that points at an open network seat.
constexpr int kOpenSeatIconColumn = 5;

}  // namespace tumbra
