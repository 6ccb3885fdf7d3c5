// The largest map the dialogs allow, made as a new game makes it: 1024 x 768, country size 30,
// 90 % land, six computer players. Benchmarks then set up the position they time on it.
#pragma once

#include "app/game.h"
#include "app/layout.h"
#include "app/map_making.h"
#include "app/settings_collect.h"
#include "map/names.h"

namespace tumbra::bench {

inline void MakeLargestMap(Game& game) {
  SetupNames(game.names);
  GameSettings& s = game.state.Settings;
  s.Resolution = 3;
  s.CountrySize = 30;
  s.LandPct = 90;
  SetPlayerDefaults(game.state);
  for (int p = 1; p <= kNumSlots; ++p) game.state.Players[p].PlayerKind = kKindComputer;
  LayOutWindow(game);
  CollectMenuSettings(game, true);
  MakeNewMap(game, CollectMapSettings(game));
}

}  // namespace tumbra::bench
