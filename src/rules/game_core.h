// The part of the game object the rules, the computer players and the files work on: the
// program-wide record, the two random generators, the Map, the statistics and the desktop.
// The effects and the program extend it (GameScene, Game); nothing here is global, so several
// games can live side by side (a network host and its clients in one test process).
#pragma once

#include <cstdint>
#include <memory>

#include "base/random.h"
#include "map/map.h"
#include "map/names.h"
#include "platform/platform.h"
#include "rules/ai_state.h"
#include "rules/game_log.h"
#include "rules/game_state.h"
#include "rules/hi_scores.h"
#include "rules/presentation.h"
#include "rules/statistics.h"

namespace tumbra {

struct GameCore {
  GameCore(Platform& platform, std::uint64_t seed)
      : platform(platform), rng(seed), viewRng(seed ^ 0x5deece66dULL), map(std::make_unique<Map>()) {}
  GameCore(const GameCore&) = delete;
  GameCore& operator=(const GameCore&) = delete;
  virtual ~GameCore() = default;

  Platform& platform;
  // Everything a game decides draws from rng; what is only shown or heard draws from viewRng.
  Random rng;
  Random viewRng;
  GameState state;
  std::unique_ptr<Map> map;
  // Letter weights and words of the place-name generator, set at start-up.
  NameTables names;
  // What happened between the players in this game.
  Statistics stats;
  // The computer player's decision in progress: parameters in force, scores, last choice.
  AIState ai;
  // The current map's hi-score list; it travels with the map file.
  HiScoreList hiScores{};
  // What happened in this game so far, oldest first.
  GameLog log;

  // What the players see and hear; never null. The program points it at its screen.
  Presentation* show = &quiet_;
  // Plays without showing anything: headless games.
  void ShowNothing() { show = &quiet_; }

 private:
  Presentation quiet_;
};

// Turn accessors for code outside the main window.
inline void SetTurn(GameCore& g, std::int16_t value) { g.state.Turn = value; }
inline std::int16_t GetTurn(const GameCore& g) { return g.state.Turn; }
inline void SetPhase(GameCore& g, std::int16_t value) { g.state.Phase = value; }
inline std::int16_t GetPhase(const GameCore& g) { return g.state.Phase; }

}  // namespace tumbra
