/*
 * Finds where an option lives in the game state, and builds and checks player names.
 */
#include "storage/settings_keys.h"

#include "rules/player_name.h"

namespace tumbra {

std::int16_t& SettingValue(GameCore& g, const SettingKey& entry) {
  // An entry without a member stands for BallInterval, kept outside Settings.
  return entry.member == nullptr ? g.state.BallInterval : g.state.Settings.*entry.member;
}

std::string StartPlayerName(int slot) { return "Player " + std::to_string(slot); }

bool IsValidPlayerName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxPlayerNameLength && !HasForbiddenNameChar(name);
}

}  // namespace tumbra
