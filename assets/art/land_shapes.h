// The land shape of every country tile: a cell rounded off toward its water sides, and the
// corner fillets that smooth diagonal borders between countries.
#pragma once

#include "assets/art/art_pixels.h"
#include "assets/art/fillet_shapes.h"

namespace tumbra::art {

constexpr int kVariantSets = 4;
constexpr int kTilesPerSet = 19;
// Tiles 15..18 of a set: fillets in the top-left, top-right, bottom-left and bottom-right corner.
constexpr int kFilletTopLeft = 15;

// Water-side bits of a cell, as the map drawing counts them.
constexpr int kWaterRight = 1, kWaterLeft = 2, kWaterBelow = 4, kWaterAbove = 8;

// Tile t (0..18) of variant set k (0..3). Tiles 0..14 are the cell for water mask t; tiles
// 15..18 are the fillets, and tile 15 also stands for a cell with water all round (a one-cell
// islet).
TileShape CountryTileShape(int set, int tile);

}  // namespace tumbra::art
