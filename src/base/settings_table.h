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

// The values of the options that the code tells apart. Options not named here (the sizes and
// percentages, Events, the 0/1 switches) are only ever used as numbers.
enum IslandsValue : std::int16_t {
  kIslandsNone = 1,
  kIslandsSome = 2,  // the only choice that changes how coasts and isles are kept
  kIslandsLots = 3,
};
enum InitTroopPlValue : std::int16_t {
  kPlacementNone = 1,    // neutral countries start empty
  kPlacementSparse = 2,  // each further step fills a quarter more of them
  kPlacementNormal = 3,
  kPlacementDense = 4,
  kPlacementAll = 5,     // every country inhabited
};
enum InitTroopCtValue : std::int16_t { kTroopsFew = 1, kTroopsNormal = 2, kTroopsLots = 3 };
// Reinforcements are per owned country; none at all skips the reinforcement phase.
constexpr std::int16_t kNoBonusTroops = 0;
// How far strength carries across water.
enum ShipsValue : std::int16_t {
  kShipsRafts = 1,       // a tenth
  kShipsSkiffs = 2,      // a quarter
  kShipsDestroyers = 3,  // half
  kShipsBattleships = 4,  // all of it
};
// 1..6 name the slot that moves first.
constexpr std::int16_t kFirstTurnRandom = 7;
enum HQSelectValue : std::int16_t { kHQChosenByPlayers = 1, kHQAutomatic = 2 };
enum ConquerValue : std::int16_t {
  kConquerToVictor = 1,        // the fallen player's countries go to the victor
  kConquerNeutral = 2,         // they become neutral with their troops
  kConquerLoyal = 3,           // they stay loyal to the fallen player
  kConquerNeutralEmpty = 4,    // they become neutral and empty
  kConquerChaos = 5,           // each goes its own way by the draws
};
enum EventsValue : std::int16_t {
  kEventsOff = 1,
  kEventsInfrequent = 2,  // a chance of one in a hundred a turn
  kEventsFrequent = 3,    // six in a hundred
};
enum PortsValue : std::int16_t {
  kPortsKept = 1,        // a captured port follows its country
  kPortsDestroyed = 2,   // a captured port is burnt
  kPortsUnlessRout = 3,  // kept unless the battle was a rout
  kPortsByChance = 4,    // kept on an even draw
};
enum BordersValue : std::int16_t {
  kBordersBigDottedLines = 1,  // 1..4 are dotted styles drawn from the border sheet
  kBordersBigDots = 2,
  kBordersHashMarks = 3,
  kBordersSmallDots = 4,
  kBordersContours = 5,
  kBordersNone = 6,
};
enum SoundValue : std::int16_t { kSoundOn = 1, kSoundOff = 2 };
// How long the computer players pause; the fastest does not pause at all.
enum AISpeedValue : std::int16_t {
  kAISpeedFastest = 1,
  kAISpeedFast = 2,
  kAISpeedMedium = 3,
  kAISpeedSlow = 4,
};
// The map and window size.
enum ResolutionValue : std::int16_t {
  kResolution640x480 = 1,
  kResolution800x600 = 2,
  kResolution1024x768 = 3,
};

}  // namespace tumbra
