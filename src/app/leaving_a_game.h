// The two ways out of a running game at this computer: a human resigns (the game goes on for
// the others) or the whole game is aborted. Both ask first.
#pragma once

#include <string>

namespace tumbra {

struct Game;

// The question before a resignation, with the network lines when a network game runs.
std::string ResignQuestion(const Game& g);
// The question before aborting, likewise.
std::string AbortQuestion(const Game& g);

// The "Resign..." button: only a human at this computer in the first phase of its turn, and not
// the one player left with countries; unless the answer is No the player is out.
void ResignPressed(Game& g);

// "Abort Game": only while a game runs; on Yes the map is remembered for "New Game, Same Map",
// the menus are those between games and the next tick builds the title screen.
void AbortGame(Game& g);

}  // namespace tumbra
