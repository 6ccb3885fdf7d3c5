// The score table every computer decision fills, the choice of the best country from it, and
// the checked steps that change an entry.
#pragma once

#include <cstdint>

namespace tumbra {

struct GameCore;

// ScoreTable sized for the current countries, every entry 0.
void ClearScores(GameCore& g);

// BestCountry and BestScore from the table. Later equal scores win by the TieBreakChance draw;
// Clyde, half of the time, takes the best of the scores below the best instead.
void PickBestCountry(GameCore& g, int player);

// One scoring step: the entry becomes value (or entry + value), worked out in double and kept
// as a float. A step whose arithmetic failed (a division by zero, an overflow) leaves the entry
// as it was. Countries outside 1..N are ignored.
void SetScore(GameCore& g, std::int32_t country, double value);
void AddScore(GameCore& g, std::int32_t country, double value);
float ScoreOf(const GameCore& g, std::int32_t country);

}  // namespace tumbra
