// Starting a game on a finished map: the players reset, the neutral troops placed, the first
// player chosen and, with automatic HQs, every HQ taken.
#pragma once

#include <functional>

namespace tumbra {

struct GameCore;

// Chooses the HQ of one slot at game start and takes it, at once and without show. The
// computer players provide it; see AutoSelectHQs.
using HQChooser = std::function<void(GameCore& g, int player)>;

// Starts a game on the current map. chooseHQ serves the automatic HQ choice (HQSelect 2).
void StartGame(GameCore& g, const HQChooser& chooseHQ = {});

// The steps of StartGame.
void ResetForNewGame(GameCore& g);
// With HQSelect 2, every active slot gets its HQ through chooseHQ, from the first slot onwards.
// Without a chooser nothing is taken, and AllHQsChosen holds the game until the HQs exist.
void AutoSelectHQs(GameCore& g, const HQChooser& chooseHQ);

// False while HQSelect is 2 and an active slot still has no country.
bool AllHQsChosen(const GameCore& g);

}  // namespace tumbra
