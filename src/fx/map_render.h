// Drawing the map from the tile sheet: rounded country tiles, fillets, contour lines or border
// marks, HQ pattern, piers, and the troop counts during a game.
#pragma once

#include <cstdint>

#include "fx/surface.h"

namespace tumbra {

struct GameScene;

// Where the tile sheet keeps its pieces, in pixels.
namespace sheet {
constexpr int kTile = 8;
constexpr int kTileMaskRow = 12;
constexpr int kContourRow = 13;      // col 0 black, 1 top line mask, 2 right line mask
constexpr int kFilletContourRow = 13;
constexpr int kMarkColorRow = 14;    // col 0 and 4 black, 19 HQ, 20..29 digits, 30..71 piers
constexpr int kMarkMaskRow = 15;     // border marks 0..15, 17 white, 19 HQ, digits, piers
constexpr int kHqColumn = 19;
constexpr int kDigitX = 160;
constexpr int kBlackDigitX = 32;
constexpr int kPierBase = 29;
constexpr int kIconColorRow = 13;
constexpr int kIconMaskRow = 14;
constexpr int kIconBase = 5;
}  // namespace sheet

// The colour index a country is drawn in: White while it flashes, its own otherwise.
std::int32_t ShownColor(const GameScene& g, int country);

// Draws every land cell of the map from `source` into `dest` (which already holds the ocean),
// then the troop counts when a game is shown (AppState 6 or 4). A cell value with no entry in
// the colour tables is left undrawn.
void DisplayMap(const GameScene& g, const Surface& source, Surface& dest);
// LandMap into MapBuffer.
void DisplayMap(GameScene& g);

}  // namespace tumbra
