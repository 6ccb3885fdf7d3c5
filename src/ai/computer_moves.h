// How a computer player's decision becomes a move of the game: checked and applied like any
// other player's, and shown with markers so the others can follow it.
#pragma once

namespace tumbra {

struct GameCore;
struct Move;

// A computer's own decision. The decisions only choose legal moves, so a refusal is a bug in
// them: asserted, and the move is dropped. False when the move was not carried out.
bool PlayComputerMove(GameCore& g, const Move& move);
// A move made elsewhere and shown here as a computer's is (a replay): dropped unless legal. An
// attack replayed keeps the computer players' grudges up to date, with the parameter set loaded
// last, and is the turn's LastAttackTarget.
bool ReplayMove(GameCore& g, const Move& move);

// A move another copy of a network game made, replayed here through the routine of its kind
// (PerformHQChoice, PerformReinforcement, PerformAttackAction, PerformTroopMove); a pass or a
// resignation as it comes. Every copy's computer grudges follow a remote player's attack, as
// they follow a computer's; only a click at this computer leaves them as they are.
void PerformRemoteMove(GameCore& g, const Move& move);

}  // namespace tumbra
