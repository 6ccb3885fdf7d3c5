// The turn and phase engine: moving the phase within a turn and the turn from slot to slot.
// Clicks, computer players and the network all end a phase through the same NextPhase and
// NextTurn.
#pragma once

namespace tumbra {

struct GameCore;

// The phase after the current one; after the last, or with nothing to move, the next turn.
void NextPhase(GameCore& g);
// True when NextPhase would end the turn: after the troop move, or after the action of a player
// left with one country or none, who has nothing to move.
bool NextPhaseEndsTurn(const GameCore& g);
// The next slot, phase 1. Slots that are out are passed over by the game loop, one per tick.
void NextTurn(GameCore& g);

}  // namespace tumbra
