// The two clicks on the side panels: a player's name and the country name.
#pragma once

namespace tumbra {

struct Game;

// Flashes every country of the player in `slot` (1..6) while it is in the game.
void ClickPlayerName(Game& g, int slot);

// Opens the Rename dialog for the last inspected country or water body when the current
// player may rename it; otherwise says why on the error line.
void ClickCountryName(Game& g);

}  // namespace tumbra
