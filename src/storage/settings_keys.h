// The entries of the settings block: each key, where its value lives, the values the rest of
// the program can cope with, and the value a fresh program starts with. The reader falls back
// to the start value for anything outside the range, so no table is ever indexed with a value
// from a damaged file; the writer walks the same table for its order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rules/game_core.h"

namespace tumbra {

struct SettingKey {
  const char* key;
  // The comment heading that opens a group of entries in the file, or nullptr.
  const char* heading;
  // Where the value lives in GameSettings; nullptr for AnimSpeed, which is the animation
  // timer's interval (GameState::BallInterval).
  std::int16_t GameSettings::*member;
  std::int16_t low;
  std::int16_t high;
  std::int16_t start;
};

// Every numeric entry, in the order the file holds them.
std::span<const SettingKey> SettingKeys();
// The entry for a key (compared exactly), or nullptr.
const SettingKey* FindSettingKey(std::string_view key);
// The value the entry stands for in this game.
std::int16_t& SettingValue(GameCore& g, const SettingKey& entry);
inline bool InRange(const SettingKey& entry, std::int16_t value) {
  return value >= entry.low && value <= entry.high;
}

// The player entries "Player1".."Player6": name, colour, kind, personality.
inline constexpr std::int16_t kPlayerColorLow = 1, kPlayerColorHigh = 11;
// The kinds a user can set up; the network-only kinds never belong in a file.
inline constexpr std::int16_t kPlayerKindLow = 0, kPlayerKindHigh = 3;
inline constexpr std::int16_t kPersonalityLow = 1, kPersonalityHigh = 12;
inline constexpr std::array<std::int16_t, kNumSlots + 1> kStartPlayerColor = {0, 1, 3, 5, 9, 7, 4};
inline constexpr std::array<std::int16_t, kNumSlots + 1> kStartPlayerKind = {0, 1, 2, 2, 2, 2, 2};
inline constexpr std::int16_t kStartPersonality = 1;

std::string StartPlayerName(int slot);
// 1 to 10 characters, none of them a double quote, a comma or a control character (a line
// break would split the file).
bool IsValidPlayerName(std::string_view name);

}  // namespace tumbra
