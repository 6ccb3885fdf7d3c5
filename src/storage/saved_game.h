// What a saved-game file holds, read and checked value by value but not yet applied: the map it
// belongs to, the turn, every country, every player, the statistics, and the entries that let a
// game saved here go on exactly as it would have (each may be missing from a file written
// elsewhere).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/limits.h"
#include "base/random.h"
#include "rules/game_log.h"
#include "rules/game_state.h"
#include "rules/statistics.h"

namespace tumbra {

struct SavedCountry {
  std::int16_t owner = 0;
  std::int32_t troops = 0;
  std::int16_t type = 0;
  std::int32_t color = 0;
};

struct SavedPlayer {
  std::int32_t countries = 0;
  std::int32_t troops = 0;
};

// One attacker's row of the four statistics tables, victims 1..6.
struct SavedStatRow {
  std::array<std::int32_t, kNumSlots + 1> attacked{};
  std::array<std::int32_t, kNumSlots + 1> overtaken{};
  std::array<std::int32_t, kNumSlots + 1> killed{};
  std::array<std::int16_t, kNumSlots + 1> defeated{};
};

// The computer player's last choice, which the next decision may start from.
struct SavedThinking {
  std::int32_t bestCountry = 0;
  float bestScore = 0.0f;
  std::int32_t lastAttackTarget = 0;
};

struct ResumeEntries {
  std::optional<Random::State> generator;
  std::array<std::optional<std::array<std::int16_t, kNumSlots + 1>>, kNumSlots + 1> grudges;
  std::optional<TurnFlags> flags;
  std::optional<std::int32_t> moveSource;
  std::optional<bool> eventPending;
  std::optional<SavedThinking> thinking;
  std::optional<StrengthResults> strength;
  std::optional<std::int32_t> runGame;
  std::optional<std::uint64_t> runSeed;
  // The statistics chart's rounds and the game log, oldest first; empty in a file without
  // them, whose game then starts both afresh.
  std::vector<RoundFigures> history;
  GameLog log;
};

struct SavedGame {
  // The "{Map Path}" section: the map file and the stamp it must carry. Empty when missing.
  std::string mapPath;
  std::string stamp;
  bool hasMapPath = false;

  std::optional<std::int16_t> turn;
  std::optional<std::int16_t> phase;
  std::optional<std::int32_t> turnCounter;
  // By country number; checked against the map once it is known.
  std::map<std::int32_t, SavedCountry> countries;
  std::array<std::optional<SavedPlayer>, kNumSlots + 1> players;
  std::array<std::optional<SavedStatRow>, kNumSlots + 1> stats;
  ResumeEntries resume;
};

}  // namespace tumbra
