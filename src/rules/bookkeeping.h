// The game's bookkeeping against its map: every count a player keeps must be what the map shows.
// Checked after every move by the command-line games, the tests and debug builds.
#pragma once

#include <string>

namespace tumbra {

struct GameCore;

// "" when the books balance: troops within 0..999, owners in 0..6, an HQ only for a player in
// the game and exactly one each, and every such player's country and troop totals as on the
// map. Otherwise what is wrong, in one line.
std::string CheckBookkeeping(const GameCore& g);

}  // namespace tumbra
