// Scores and ranks: each player's share of all attacks, conquests, kills, occupied countries and
// troops, a bonus for every HQ it defeated and a smaller one for every resignation of another
// player, and a ranking in which equal scores share the better rank.
#pragma once

#include <array>
#include <cstdint>

#include "rules/game_state.h"
#include "rules/statistics.h"

namespace tumbra {

class Map;
struct GameCore;

struct ScoreSheet {
  std::array<std::int32_t, kNumSlots + 1> countries{};
  std::array<std::int32_t, kNumSlots + 1> troops{};
  // -1 for an inactive slot, otherwise a whole number of at least 0.
  std::array<float, kNumSlots + 1> score{};
  std::array<std::int16_t, kNumSlots + 1> rank{};
};

// The scores of the game as it stands, without storing them anywhere.
ScoreSheet ComputeScores(const GameState& s, const Statistics& stats, const Map& map);

// Counts the active slots again (NumActivePlayers) and stores the scores in the statistics:
// StatCountries, StatTroops, PlayerScore and PlayerRank.
void CalculateScores(GameCore& g);

// Appends the figures of the round just ended to the game's history.
void RecordRound(GameCore& g);

}  // namespace tumbra
