// The game itself, once a game-loop tick while a game runs.
#pragma once

namespace tumbra {

struct Game;

// Passes over slots that are out, waits for an event, ends a won game, and leaves each phase to
// its player.
void PlayTick(Game& g);

}  // namespace tumbra
