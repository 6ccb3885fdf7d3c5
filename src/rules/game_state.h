// The program-wide record: application state, player slots, options, turn state and the
// results of the last strength calculation. One lives inside each Game object.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/colors.h"
#include "base/limits.h"
#include "base/settings_table.h"

namespace tumbra {

// What the program is doing; the game loop steps through these.
enum AppStateValue : std::int16_t {
  kAppTitle = 1,         // title screen, no game
  kAppSettingUp = 2,     // a new game is being set up
  kAppRebuildTitle = 3,  // the next tick rebuilds the title screen
  kAppWindowHolds = 4,   // a window holds the game; dialogs opening now are read-only
  kAppDialogOnTitle = 5, // a settings dialog opening over the title screen is editable
  kAppPlaying = 6,       // a game is in progress
};

enum NetRoleValue : std::int16_t { kNetNone = 0, kNetHost = 1, kNetClient = 2 };

enum PlayerKindValue : std::int16_t {
  kKindInactive = 0,
  kKindHuman = 1,
  kKindComputer = 2,
  kKindNetwork = 3,
  kKindOpenNetworkSlot = 4,
  kKindRemote = 5,
};

// The steps of a turn, in order; Phase holds one of them.
enum PhaseValue : std::int16_t {
  kPhaseReinforce = 1,        // place the turn's reinforcements
  kPhaseAct = 2,              // one attack, annex or port
  kPhaseMoveSource = 3,       // choose the country to move troops from
  kPhaseMoveDestination = 4,  // choose where they go and how many
};

constexpr int kNumPersonalities = 12;
constexpr std::size_t kMaxPlayerNameLength = 10;

struct Player {
  std::string PlayerName;  // Windows-1252 text
  std::int16_t PlayerKind = kKindInactive;
  std::int16_t PlayerColor = 1;
  std::int16_t PlayerPersonality = 1;
  std::int32_t PlayerCountries = -1;  // 0 = must still choose its HQ, -1 = out of the game
  std::int32_t PlayerTroops = 0;
};


// The per-turn flags that make each placement, action and move happen exactly once. A new turn
// and a new game clear the whole record at once, so a flag added here is never left standing.
struct TurnFlags {
  bool ReinforcementsPlaced = false;
  bool ActionTaken = false;
  bool MoveSourceChosen = false;
  bool MoveDone = false;
  bool PassPressed = false;
  bool RoomChecked = false;
  bool EventCheckedThisTurn = false;
  // A network client has heard everything its host had to say at the start of this turn.
  bool HostHeard = false;

  friend bool operator==(const TurnFlags&, const TurnFlags&) = default;
};

struct StrengthResults {
  std::int32_t AttackStrength = 0;
  std::int32_t DefendStrength = 0;
  std::int32_t AttackLandCount = 0;
  std::int32_t AttackWaterCount = 0;
  std::int32_t DefendLandCount = 0;
  std::int32_t DefendWaterCount = 0;
};

struct GameState {
  std::int16_t AppState = kAppRebuildTitle;
  std::int16_t NetRole = kNetNone;
  std::int32_t NetPort = 3737;
  std::int32_t AckTimeout = 250;
  // Progress of the network window; 0 when the user left it.
  std::int16_t NetState = 0;

  // Slots 1..6; entry 0 is unused.
  std::array<Player, kNumSlots + 1> Players{};
  // The kinds from before a network game rewrote them; the settings file keeps these on a client.
  std::array<std::int16_t, kNumSlots + 1> SavedPlayerKind{};
  // PairFactor[a][v], 1..100, indexed 1..6.
  std::array<std::array<std::int16_t, kNumSlots + 1>, kNumSlots + 1> PairFactor{};
  std::int16_t NumActivePlayers = 0;

  ColorTableType ColorTable = DefaultColorTable();
  GameSettings Settings = StartSettings();

  float NavalFactor = 0.5f;
  std::int16_t MaxResolution = 3;
  std::int16_t CountryCount = 0;

  // Turn state. Turn and Phase belong to the main window; other code uses the accessors.
  std::int16_t Turn = 1;
  std::int16_t Phase = kPhaseReinforce;
  std::int32_t TurnCounter = 0;
  TurnFlags Flags;
  std::int32_t MoveSource = 0;
  bool EventPending = false;
  // Set while a move that came over the network is being applied: further moves wait.
  bool TurnInProgress = false;
  // Set while any move is being carried out and shown, its pauses included: the host's word on
  // the world waits until it is done, so it never lands between a move's halves.
  bool MoveUnderWay = false;
  bool StartingGame = false;
  bool GamePlayedOnce = false;

  StrengthResults Strength;
  // Interval of the animation timer in ms; the settings file calls it AnimSpeed.
  std::int16_t BallInterval = kDefaultAnimSpeed;
  // Troops a computer player is moving right now; 0 while it is still thinking.
  std::int32_t MovingCount = 0;

  // A game of a seeded run of computer games: its number in the run and its seed (0 for a game
  // of the window). A saved game carries them, so a resumed game reports as the run would.
  std::int32_t RunGame = 0;
  std::uint64_t RunSeed = 0;

  std::string LastMapName;
  std::string LastMapStamp;
  std::int32_t LastInspected = 0;
  // Clock time (ms) of the last title explosion; far in the past so the first comes at once.
  std::int64_t LastTitleBoom = -1'000'000'000;

  // Fixed at start-up from the program folder.
  // What the program ships (art, sounds, help) lies in ProgramFolder; what the player makes
  // (settings, snapshot, custom personalities, maps, games) in UserFolder. A portable copy has
  // one folder for both.
  std::string ProgramFolder;
  std::string UserFolder;
  // Where the player's own files go: the user's folder, or the program folder before one is
  // decided.
  const std::string& PlayerFolder() const {
    return UserFolder.empty() ? ProgramFolder : UserFolder;
  }
  std::string IniPath;
  std::string HelpPath;
  std::string MapsFolder;
  std::string SfxFolder;
};

// Start values of the player slots: names, colours and kinds (Player 1 human, the rest computer).
void SetPlayerDefaults(GameState& state);
// Start values of the map and game options.
void SetMapAndGameDefaults(GameSettings& settings);
// True when any of the six slots, active or not, has `color` as its PlayerColor.
bool SomeSlotWears(const GameState& state, int color);

}  // namespace tumbra
