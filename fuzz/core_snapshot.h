// The rules' part of a game, built once per process and put back as it was before each input:
// building one (its map above all) costs more than most inputs take to read, and an input must
// find the same game whatever ran before it.
#pragma once

#include "map/map.h"
#include "rules/game_core.h"

namespace tumbra::fuzz {

// Every member of GameCore that an input may change; the platform and the presentation are
// the harness's own and stay.
struct CoreSnapshot {
  explicit CoreSnapshot(const GameCore& g)
      : rng(g.rng), viewRng(g.viewRng), state(g.state), map(*g.map), names(g.names),
        stats(g.stats), ai(g.ai), hiScores(g.hiScores), log(g.log) {}

  void RestoreInto(GameCore& g) const {
    g.rng = rng;
    g.viewRng = viewRng;
    g.state = state;
    *g.map = map;
    g.names = names;
    g.stats = stats;
    g.ai = ai;
    g.hiScores = hiScores;
    g.log = log;
  }

  Random rng;
  Random viewRng;
  GameState state;
  Map map;
  NameTables names;
  Statistics stats;
  AIState ai;
  HiScoreList hiScores;
  GameLog log;
};

}  // namespace tumbra::fuzz
