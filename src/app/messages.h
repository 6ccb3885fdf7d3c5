// The commentary line: whose turn it is and what that player is to do, in its colours; with
// it the Resign button and the border on the current player's name.
#pragma once

namespace tumbra {

struct Game;

// Nothing outside a game, or while the current slot is empty or out of the game.
void UpdateMessages(Game& g);

}  // namespace tumbra
