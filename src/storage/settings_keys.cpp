#include "storage/settings_keys.h"

namespace tumbra {

namespace {

using S = GameSettings;

constexpr std::array<SettingKey, 25> kSettingKeys = {{
    {"CountrySize", ";Terraform", &S::CountrySize, 30, 150, 90},
    {"CountryProportions", nullptr, &S::CountryProportions, 10, 70, 40},
    {"CountryShapes", nullptr, &S::CountryShapes, 20, 100, 60},
    {"MinLakeSize", nullptr, &S::MinLakeSize, 0, 20, 10},
    {"LandPct", nullptr, &S::LandPct, 10, 90, 70},
    {"Islands", nullptr, &S::Islands, 1, 3, 2},
    {"InitTroopPl", ";Options", &S::InitTroopPl, 1, 5, 3},
    {"InitTroopCt", nullptr, &S::InitTroopCt, 1, 3, 2},
    {"BonusTroops", nullptr, &S::BonusTroops, 0, 5, 3},
    {"Ships", nullptr, &S::Ships, 1, 4, 3},
    {"Ports", nullptr, &S::Ports, 1, 4, 2},
    {"Conquer", nullptr, &S::Conquer, 1, 5, 2},
    {"Events", nullptr, &S::Events, 1, 3, 2},
    {"1stTurn", nullptr, &S::FirstTurn, 1, 7, 1},
    {"HQSelect", nullptr, &S::HQSelect, 1, 2, 1},
    {"Borders", ";Preferences", &S::Borders, 1, 6, 5},
    {"Sound", nullptr, &S::Sound, 1, 2, 1},
    {"AISpeed", nullptr, &S::AISpeed, 1, 4, 3},
    {"AnimSpeed", nullptr, nullptr, 1, 200, kDefaultAnimSpeed},
    {"Explosions", nullptr, &S::Explosions, 0, 1, 1},
    {"Waves", nullptr, &S::Waves, 0, 1, 1},
    {"UnoccupiedColor", nullptr, &S::UnoccupiedColor, 1, 11, 6},
    {"Flashing", nullptr, &S::Flashing, 0, 1, 1},
    {"Resolution", nullptr, &S::Resolution, 1, 3, 2},
    {"Prompt", nullptr, &S::Prompt, 0, 1, 1},
}};

}  // namespace

std::span<const SettingKey> SettingKeys() { return kSettingKeys; }

const SettingKey* FindSettingKey(std::string_view key) {
  for (const SettingKey& entry : kSettingKeys) {
    if (key == entry.key) return &entry;
  }
  return nullptr;
}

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
