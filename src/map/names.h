// The place-name generator: invented, pronounceable names for countries and bodies of water.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tumbra {

class Map;
class Random;

struct NameTables {
  // Weights of the letters A..Z, indexed 1..26.
  std::array<std::int16_t, 27> LetterWeights{};
  // Leading words, endings and island forms, indexed 1..25.
  std::array<std::string, 26> NameWords{};
};

void SetupNames(NameTables& tables);

// One letter of `pool` drawn by the letter weights, or "" when rounding leaves the draw above
// the last fraction.
std::string PickLetter(const NameTables& tables, Random& rng, std::string_view pool);

// A name of minLetters..maxLetters letters plus an ending, maybe with a leading word.
// `letterStep` runs before every letter so a long naming keeps the window alive.
std::string MakeName(const NameTables& tables, Random& rng, int minLetters, int maxLetters,
                     bool allowPrefix, const std::function<void()>& letterStep);


}  // namespace tumbra
