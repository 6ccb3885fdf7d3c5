// What a computer player shows around its decisions: the pause before one, the wait for the
// debris to settle, and the marker that flies from a country it acts on.
#pragma once

#include <cstdint>

namespace tumbra {

struct Game;

// The pause before a computer decision by AISpeed: none at Fastest, otherwise until the clock's
// whole seconds have moved on by 1, 3 or 5, letting events run meanwhile. Ends early when the
// game is left or the program is ending.
void AIDelay(Game& g);

// Lets events run until the debris has settled, the game is neither running nor held by a
// window, or the program is ending.
void WaitForExplosions(Game& g);
// WaitForExplosions, then true while the game still runs: a move being shown stops there when
// the game was left meanwhile.
bool WaitStillPlaying(Game& g);

// One marker particle from the country's digit cell in the player's colour: shape 5 for a
// placement, annex, port, HQ or a move's destination, 6 for a move's source.
void MarkCountry(Game& g, std::int32_t country, std::int16_t shape, int player);

// True when the game loop has found one player left and the last explosions are over.
bool GameAlreadyWon(const Game& g);

}  // namespace tumbra
