// The computer's choice of a player's first country, its HQ.
#pragma once

#include <cstdint>

namespace tumbra {

struct GameCore;

// Scores every unoccupied country as an HQ site by the player's personality (the default set
// for a slot that is not a computer player) and takes the best. immediate: taken at once, with
// no marker, wait or sound (the automatic choice at game start); otherwise through
// PerformHQChoice.
void AIChooseHQ(GameCore& g, bool immediate, int player, std::int16_t phase);

// The marker, the wait, the country taken as the player's HQ, the redraw and the fanfare.
void PerformHQChoice(GameCore& g, std::int32_t country, int player);

// AIChooseHQ at once, as the automatic HQ choice of a game start asks for it.
void ChooseHQAtStart(GameCore& g, int player);

}  // namespace tumbra
