// The entries of the settings block as the file holds them: the options of the settings table
// (the reader falls back to the start value for anything outside the range, so no table is
// ever indexed with a value from a damaged file) and the six player entries.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/settings_table.h"
#include "rules/game_core.h"

namespace tumbra {

// The value the entry stands for in this game.
std::int16_t& SettingValue(GameCore& g, const SettingKey& entry);

// The player entries "Player1".."Player6": name, colour, kind, personality.
inline constexpr std::int16_t kPlayerColorLow = 1, kPlayerColorHigh = 11;
// The kinds a user can set up; the network-only kinds never belong in a file.
inline constexpr std::int16_t kPlayerKindLow = 0, kPlayerKindHigh = 3;
inline constexpr std::int16_t kPersonalityLow = 1, kPersonalityHigh = 12;
inline constexpr std::array<std::int16_t, kNumSlots + 1> kStartPlayerColor = {0, 1, 3, 5, 9, 7, 4};
inline constexpr std::array<std::int16_t, kNumSlots + 1> kStartPlayerKind = {0, 1, 2, 2, 2, 2, 2};
inline constexpr std::int16_t kStartPersonality = 1;

std::string StartPlayerName(int slot);
// 1 to 10 characters, none of them one that would split a file line or a network frame.
bool IsValidPlayerName(std::string_view name);

}  // namespace tumbra
