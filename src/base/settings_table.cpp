/*
 * Keeps the options as rows of one constant table and answers from it. SettingKeys hands out the
 * rows in order, FindSettingKey searches them by key, and StartSettings copies the start values
 * through the rows' member pointers into a fresh GameSettings. The rows last as long as the
 * program, so spans and pointers to them stay valid.
 */
#include "base/settings_table.h"

#include <array>

namespace tumbra {

namespace {

using S = GameSettings;
using G = SettingGroup;

// The columns are key, heading, group, member, low, high and start. The size must equal the number
// of rows: a row too many does not compile, and one too few leaves a blank entry whose null key
// FindSettingKey would compare.
constexpr std::array<SettingKey, 25> kSettingKeys = {{
    {"CountrySize", ";Terraform", G::Terraform, &S::CountrySize, 30, 150, 90},
    {"CountryProportions", nullptr, G::Terraform, &S::CountryProportions, 10, 70, 40},
    {"CountryShapes", nullptr, G::Terraform, &S::CountryShapes, 20, 100, 60},
    {"MinLakeSize", nullptr, G::Terraform, &S::MinLakeSize, 0, 20, 10},
    {"LandPct", nullptr, G::Terraform, &S::LandPct, 10, 90, 70},
    {"Islands", nullptr, G::Terraform, &S::Islands, 1, 3, 2},
    {"InitTroopPl", ";Options", G::Options, &S::InitTroopPl, 1, 5, 3},
    {"InitTroopCt", nullptr, G::Options, &S::InitTroopCt, 1, 3, 2},
    {"BonusTroops", nullptr, G::Options, &S::BonusTroops, 0, 5, 3},
    {"Ships", nullptr, G::Options, &S::Ships, 1, 4, 3},
    {"Ports", nullptr, G::Options, &S::Ports, 1, 4, 2},
    {"Conquer", nullptr, G::Options, &S::Conquer, 1, 5, 2},
    {"Events", nullptr, G::Options, &S::Events, 1, 3, 2},
    {"1stTurn", nullptr, G::Options, &S::FirstTurn, 1, 7, 1},
    {"HQSelect", nullptr, G::Options, &S::HQSelect, 1, 2, 1},
    {"Borders", ";Preferences", G::Preferences, &S::Borders, 1, 6, 5},
    {"Sound", nullptr, G::Preferences, &S::Sound, 1, 2, 1},
    {"AISpeed", nullptr, G::Preferences, &S::AISpeed, 1, 4, 3},
    {"AnimSpeed", nullptr, G::Preferences, nullptr, 1, 200, kDefaultAnimSpeed},
    {"Explosions", nullptr, G::Preferences, &S::Explosions, 0, 1, 1},
    {"Waves", nullptr, G::Preferences, &S::Waves, 0, 1, 1},
    {"UnoccupiedColor", nullptr, G::Preferences, &S::UnoccupiedColor, 1, 11, 6},
    {"Flashing", nullptr, G::Preferences, &S::Flashing, 0, 1, 1},
    {"Resolution", nullptr, G::Preferences, &S::Resolution, 1, 3, 2},
    {"Prompt", nullptr, G::Preferences, &S::Prompt, 0, 1, 1},
}};

}  // namespace

std::span<const SettingKey> SettingKeys() { return kSettingKeys; }

const SettingKey* FindSettingKey(std::string_view key) {
  for (const SettingKey& entry : kSettingKeys)
    if (key == entry.key) return &entry;
  return nullptr;
}

GameSettings StartSettings() {
  GameSettings s{};
  // AnimSpeed has a null member pointer, which must not be written through, so its start value is
  // left out of the result.
  for (const SettingKey& entry : kSettingKeys)
    if (entry.member != nullptr) s.*entry.member = entry.start;
  return s;
}

}  // namespace tumbra
