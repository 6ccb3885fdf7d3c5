// The map's list of the ten best winning scores, best first.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tumbra {

class Random;

struct HiScoreEntry {
  std::string HiScoreName;
  std::int32_t HiScoreValue = 0;
  std::int16_t HiScoreColor = 0;  // colour index 1..12, 0 = no colour
  friend bool operator==(const HiScoreEntry&, const HiScoreEntry&) = default;
};

constexpr int kNumHiScores = 10;
// Entries 1..10; entry 0 is unused.
using HiScoreList = std::array<HiScoreEntry, kNumHiScores + 1>;

struct Player;

// The winner enters the list above the first entry its score beats (strictly), as its name,
// its score rounded to a whole number and its colour; the last entry falls off. A score that
// beats none changes nothing.
void AddPlayerToHighScoreList(HiScoreList& list, const Player& winner, float score);

// A new map's list: ten made-up names in a shuffled order, scores in the bands 91..99, 81..89,
// down to 1..9, no colours.
void ClearHiScores(HiScoreList& list, Random& rng);

}  // namespace tumbra
