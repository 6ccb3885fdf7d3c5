// Carrying out a move that CheckMove accepted, with what the players see and hear around it.
#pragma once

namespace tumbra {

struct GameCore;
struct Move;

// How a move is shown. A human at this computer sees its click take effect at once; a
// computer's or a remote player's move is marked on the map first and waits for its markers to
// land, so the others can follow it.
enum class MoveShow { AtOnce, Marked };

// Sets the turn flag of the move, announces it and applies it. Does not end the phase or the
// turn: that is the caller's, as it differs between a click and the game loop. Returns false
// when a marked move stopped before its effect because the game was left or already won.
bool ApplyMove(GameCore& g, const Move& move, MoveShow show);

}  // namespace tumbra
