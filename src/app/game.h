// One game object: the whole program state, its two random generators, the Map, the main
// window's model and the desktop it runs on. Nothing here is global, so several can live side
// by side (a network host and its clients in one test process).
#pragma once

#include <cstdint>
#include <memory>

#include "rules/ai_state.h"
#include "rules/game_state.h"
#include "base/random.h"
#include "app/rename_model.h"
#include "rules/strength.h"
#include "app/window_model.h"
#include "fx/effects_state.h"
#include "fx/graphics.h"
#include "map/map.h"
#include "map/names.h"
#include "platform/platform.h"
#include "rules/hi_scores.h"
#include "rules/statistics.h"

namespace tumbra {

struct Game {
  Game(Platform& platform, std::uint64_t seed)
      : platform(platform), rng(seed), viewRng(seed ^ 0x5deece66dULL), map(std::make_unique<Map>()) {}

  Platform& platform;
  // Everything a game decides draws from rng; what is only shown or heard draws from viewRng.
  Random rng;
  Random viewRng;
  GameState state;
  std::unique_ptr<Map> map;
  MainWindowModel window;
  // Filled by a click on the country name just before the Rename dialog opens.
  RenameDialogModel rename;
  // Letter weights and words of the place-name generator, set at start-up.
  NameTables names;
  // Picture buffers and sprite sheets, and the debris and wave pools.
  Graphics gfx;
  EffectsState fx;
  // Who can support whom on the current map; rebuilt whenever a map is finished or loaded.
  StrengthTables strengthTables;
  // What happened between the players in this game.
  Statistics stats;
  // The computer player's decision in progress: parameters in force, scores, last choice.
  AIState ai;
  // The current map's hi-score list; it travels with the map file.
  HiScoreList hiScores{};

  // Interval of the animation timer in ms; the settings file calls it AnimSpeed.
  std::int16_t BallInterval = kDefaultAnimSpeed;
  static constexpr int kGameInterval = 50;
  static constexpr int kFlashInterval = 25;

  // True while a game-loop tick runs, so a tick that arrives during its pauses is skipped.
  bool inGameTick = false;
};

// Turn accessors for code outside the main window.
inline void SetTurn(Game& g, std::int16_t value) { g.state.Turn = value; }
inline std::int16_t GetTurn(const Game& g) { return g.state.Turn; }
inline void SetPhase(Game& g, std::int16_t value) { g.state.Phase = value; }
inline std::int16_t GetPhase(const Game& g) { return g.state.Phase; }

}  // namespace tumbra
