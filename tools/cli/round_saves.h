// The saved games "tumbra-cli play --save-every" keeps: the map and the game after a round,
// written as the window's "Save Current Game" writes them, so "tumbra-cli resume" or the game
// itself can go on from there.
#pragma once

#include <cstdint>
#include <string>

namespace tumbra {
struct Game;
}

namespace tumbra::cli {

// DIR/gameK-roundR.map and DIR/gameK-roundR.sav.
std::string RoundSavePath(const std::string& dir, int k, std::int32_t round,
                          const std::string& extension);

// Writes the map and the game as they stand after the current round; the saved game names the
// map by its whole path. Returns false with `error` set when a file could not be written.
bool WriteRoundSave(Game& g, const std::string& dir, int k, std::string& error);

}  // namespace tumbra::cli
