// Every option of the game in one table: its settings-file key, where it lives, the values the
// game can cope with and the value a fresh program starts with. The game state starts from it,
// the settings reader falls back to it, the writer walks it for its order and the command line
// takes its ranges from it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tumbra {

// Every option, named by its settings-file key. The key "1stTurn" is FirstTurn here.
// AnimSpeed is not a field: it is the interval of the animation timer (GameState::BallInterval).
struct GameSettings {
  std::int16_t CountrySize, CountryProportions, CountryShapes, MinLakeSize, LandPct, Islands;
  std::int16_t InitTroopPl, InitTroopCt, BonusTroops, Ships, Ports, Conquer, Events, FirstTurn,
      HQSelect;
  std::int16_t Borders, Sound, AISpeed, Explosions, Waves, UnoccupiedColor, Flashing, Resolution,
      Prompt;
};

constexpr std::int16_t kDefaultAnimSpeed = 20;

// The groups the settings file and the dialogs sort the options into.
enum class SettingGroup { Terraform, Options, Preferences };

struct SettingKey {
  const char* key;
  // The comment heading that opens a group of entries in the file, or nullptr.
  const char* heading;
  SettingGroup group;
  // Where the value lives in GameSettings; nullptr for AnimSpeed, the animation timer's
  // interval.
  std::int16_t GameSettings::*member;
  std::int16_t low;
  std::int16_t high;
  std::int16_t start;
};

// Every numeric entry, in the order the settings file holds them.
std::span<const SettingKey> SettingKeys();
// The entry for a key (compared exactly), or nullptr.
const SettingKey* FindSettingKey(std::string_view key);
constexpr bool InRange(const SettingKey& entry, std::int16_t value) {
  return value >= entry.low && value <= entry.high;
}

// Every option at its start value.
GameSettings StartSettings();

// The values of the options that have names in the rules.
enum HQSelectValue : std::int16_t { kHQChosenByPlayers = 1, kHQAutomatic = 2 };
enum ConquerValue : std::int16_t {
  kConquerToVictor = 1,        // the fallen player's countries go to the victor
  kConquerNeutral = 2,         // they become neutral with their troops
  kConquerLoyal = 3,           // they stay loyal to the fallen player
  kConquerNeutralEmpty = 4,    // they become neutral and empty
  kConquerChaos = 5,           // each goes its own way by the draws
};
enum PortsValue : std::int16_t {
  kPortsKept = 1,        // a captured port follows its country
  kPortsDestroyed = 2,   // a captured port is burnt
  kPortsUnlessRout = 3,  // kept unless the battle was a rout
  kPortsByChance = 4,    // kept on an even draw
};
enum SoundValue : std::int16_t { kSoundOn = 1, kSoundOff = 2 };

}  // namespace tumbra
