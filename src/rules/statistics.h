// What happened between the players during a game: who attacked whom, took whose countries,
// killed whose troops and defeated whose HQ (or resigned).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/game_state.h"

namespace tumbra {

// One player's standing after a round: countries, troops and score, slots 1..6.
struct RoundFigures {
  std::int32_t Round = 0;
  std::array<std::int32_t, kNumSlots + 1> Countries{};
  std::array<std::int32_t, kNumSlots + 1> Troops{};
  std::array<float, kNumSlots + 1> Score{};
};

template <typename T>
using PlayerPairTable = std::array<std::array<T, kNumSlots + 1>, kNumSlots + 1>;

struct Statistics {
  // Cell [a][v]: a is the player who acts, v the one acted upon; slots 1..6.
  PlayerPairTable<std::int32_t> StatAttacked{};
  PlayerPairTable<std::int32_t> StatOvertaken{};
  PlayerPairTable<std::int32_t> StatKilled{};
  // 1 when a took v's HQ, -1 in every row of a column v that resigned.
  PlayerPairTable<std::int16_t> StatDefeated{};
  // The last scoring, slots 1..6: countries and troops on the map, score and rank.
  std::array<std::int32_t, kNumSlots + 1> StatCountries{};
  std::array<std::int32_t, kNumSlots + 1> StatTroops{};
  std::array<float, kNumSlots + 1> PlayerScore{};
  std::array<std::int16_t, kNumSlots + 1> PlayerRank{};
  // Every player's figures at the end of each round of this game, oldest first.
  std::vector<RoundFigures> History;
};

void ResetAllStats(Statistics& s);
// Slots outside 1..6 are ignored: a neutral country has no row or column.
void UpdateAttackedStats(Statistics& s, int attacker, int attackee);
void UpdateOvertakenStats(Statistics& s, int attacker, int attackee);
void UpdateKilledStats(Statistics& s, int attacker, int attackee, std::int32_t amount);
void UpdateDefeatedStats(Statistics& s, int attacker, int attackee);
void UpdateResignedStats(Statistics& s, int resignee);

}  // namespace tumbra
