// The computer's placement of a turn's reinforcements: all of them on one country.
#pragma once

#include <cstdint>

namespace tumbra {

struct GameCore;

// Scores the player's countries by the threats against them and the targets they reach, and
// reinforces the best, or passes when nothing scores 0 or more.
void AIReinforce(GameCore& g, int player, std::int16_t phase);

// The marker, the turn's reinforcements placed on the country, the flash and the sound.
void PerformReinforcement(GameCore& g, std::int32_t country, int player);

}  // namespace tumbra
