// A player gives up the game: out at once, and the Conquer option decides what becomes of its
// countries, as when its HQ falls but with nobody to take them.
#pragma once

namespace tumbra {

struct GameCore;

// Takes `player` out of the game: its countries, in country order, by the Conquer option (kept
// without their HQ, neutral with or without their troops, or each by two draws), the
// resignation in the statistics, and the map drawn again.
void ResignProc(GameCore& g, int player);

}  // namespace tumbra
