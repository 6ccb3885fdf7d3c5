// The host's side of a network game without a window: the game made as "New Game, New Map"
// makes it once the lobby is full, and sent to every client.
#pragma once

#include <string>

#include "tools/cli/play_command.h"

namespace tumbra {
struct Game;
}

namespace tumbra::cli {

class Deadline;

// The settings of the options applied and the seats' table set, before the lobby opens.
void UseRunOptions(Game& g, const PlayOptions& options);

// A new map, or the map of `mapPath` when one is given, and the start on it, drawn in the order
// "New Game, New Map" (or "Load Map") draws them. False when the map file could not be read.
bool MakeHostGame(Game& g, const std::string& mapPath);

// Sends the started game to every client and waits, with the network timer running, until the
// last one has all of it. False when the network game was left meanwhile or time ran out.
bool SendGameToEveryClient(Game& g, const Deadline& deadline);

}  // namespace tumbra::cli
