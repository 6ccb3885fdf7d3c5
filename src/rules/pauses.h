// The waits a move being shown makes while its debris flies. They let events run, so the game
// may be left meanwhile; the moves look again after every wait.
#pragma once

namespace tumbra {

struct GameCore;

// Lets events run until the debris has settled, the game is neither running nor held by a
// window, or the program is ending.
void WaitForExplosions(GameCore& g);
// WaitForExplosions, then true while the game still runs: a move being shown stops there when
// the game was left meanwhile.
bool WaitStillPlaying(GameCore& g);
// True when one player is left and the last explosions are over.
bool GameAlreadyWon(const GameCore& g);

}  // namespace tumbra
