// The side column's buttons and the troop-number box, as a human at this computer uses them.
#pragma once

#include <cstdint>
#include <string>

namespace tumbra {

struct Game;

// Ends the current phase (1, 2) or the turn (3, 4) without acting. A second press before the
// phase has changed does nothing.
void PassTurn(Game& g);
// Back from the destination of a move to the choice of its source.
void CancelMove(Game& g);

// "+" and "-": one troop more or fewer, within 1 and the source's troops.
void TroopMoveUp(Game& g);
void TroopMoveDown(Game& g);
// The fraction pictures: quarters = 1, 2 or 3 put that many quarters of the source's troops in
// the box (at least 1); 4 puts all of them.
void TroopMoveFraction(Game& g, int quarters);

// The number box's text set to n, and the troops of the move's source (0 when there is none):
// shared by the buttons, the turn engine and the move itself.
void SetTroopMoveNum(Game& g, std::int64_t n);
std::int32_t MoveSourceTroops(const Game& g);

// The number box after the player typed `text`: it keeps a number from 1 to the source's troops.
void TroopMoveNumChanged(Game& g, const std::string& text);

}  // namespace tumbra
