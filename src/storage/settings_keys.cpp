#include "storage/settings_keys.h"

namespace tumbra {

std::int16_t& SettingValue(GameCore& g, const SettingKey& entry) {
  return entry.member == nullptr ? g.state.BallInterval : g.state.Settings.*entry.member;
}

std::string StartPlayerName(int slot) { return "Player " + std::to_string(slot); }

bool IsValidPlayerName(std::string_view name) {
  if (name.empty() || name.size() > kMaxPlayerNameLength) return false;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == ',' || byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

}  // namespace tumbra
