// How two countries stand to each other, and the lists of related countries the decisions walk.
#pragma once

#include <cstdint>
#include <vector>

namespace tumbra {

struct GameCore;

// How two countries stand to each other. Land wins over water for countries that are both.
enum CountryRelationValue : std::int16_t {
  kRelationSame = -1,  // the same country
  kRelationNone = 0,   // neither; also once the game is left
  kRelationLand = 1,   // land neighbours
  kRelationWater = 2,  // on a common body of water
};
std::int16_t CountryRelation(GameCore& g, std::int32_t a, std::int32_t b);

// For every country x, the countries y with CountryRelation(x, y) of kRelationLand or
// kRelationWater, in rising order, made from the strength tables of the current map, so a
// decision walks only those instead of every country.
struct RelatedCountries {
  struct Entry {
    std::int16_t country;
    std::int16_t relation;
  };
  std::vector<std::int32_t> start;  // entries of x are [start[x], start[x + 1])
  std::vector<Entry> entries;
};
RelatedCountries MakeRelatedCountries(GameCore& g);

// The sum over the player's HQ and every other player of HQDangerWeight x A / (A + D),
// rounded to the nearest integer.
std::int32_t HQDanger(GameCore& g, int player);

}  // namespace tumbra
