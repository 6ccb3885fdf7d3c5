// The pause a computer player makes before each decision, so the others can follow the game.
// The waits for its markers and explosions are the moves' own (rules/pauses.h).
#pragma once

#include "rules/pauses.h"

namespace tumbra {

struct GameCore;

// The pause before a computer decision by AISpeed: none at Fastest, otherwise until the clock's
// whole seconds have moved on by 1, 3 or 5, letting events run meanwhile. Ends early when the
// game is left or the program is ending.
void AIDelay(GameCore& g);

}  // namespace tumbra
