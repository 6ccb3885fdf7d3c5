// The player slots as a whole, as the settings block brings them. The Players dialog never
// lets a game start with fewer than two players or with two active players of one colour, and
// no slot may wear the colour of the unoccupied countries (both dialogs hide it). A file is
// held to the same rules, so a game never waits for ever on a lone player and a click on a
// name flashes only that player's countries.
#pragma once

#include "rules/game_state.h"

namespace tumbra {

// True when the slots are a set the dialogs could have made.
bool PlayerSetPlayable(const GameState& s);

// Brings a set read from a file back within the rules. A slot that wears the unoccupied colour
// sends the unoccupied colour back to its start value first: that colour is the one chosen
// around the players. A set that still breaks a rule goes back to the start values, all six
// slots (names, colours, kinds, personalities), and the unoccupied colour with it when a start
// colour takes it. Returns true when anything changed.
bool KeepPlayerSetPlayable(GameState& s);

}  // namespace tumbra
