// The turn and phase engine: starting a game on a finished map, moving the phase within a turn
// and the turn from slot to slot, and the per-player totals. Clicks, computer players and the
// network all end a phase through the same NextPhase and NextTurn.
#pragma once

#include <cstdint>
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
void PlaceInitialTroops(GameCore& g);
// With HQSelect 2, every active slot gets its HQ through chooseHQ, from the first slot onwards.
// Without a chooser nothing is taken, and AllHQsChosen holds the game until the HQs exist.
void AutoSelectHQs(GameCore& g, const HQChooser& chooseHQ);

// The phase after the current one; after the last, or with nothing to move, the next turn.
void NextPhase(GameCore& g);
// The next slot, phase 1. Slots that are out are passed over by the game loop, one per tick.
void NextTurn(GameCore& g);

// False while HQSelect is 2 and an active slot still has no country.
bool AllHQsChosen(const GameCore& g);
// PlayerCountries and PlayerTroops from the map; countries of a player who is out count for
// nobody.
void CalculateTotals(GameCore& g);

}  // namespace tumbra
