// Drawing a full 1024 x 768 map (114 x 80 cells) as a running game shows it: every country
// owned, ports on coasts, one HQ per player and three-digit troop counts.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "app/layout.h"
#include "app/map_making.h"
#include "app/settings_collect.h"
#include "fx/ocean.h"
#include "fx/map_render.h"
#include "platform/scripted_platform.h"

namespace tumbra {
namespace {

void DressAsGame(Game& g) {
  Map& map = *g.map;
  Random r(99);
  bool hq[kNumSlots + 1] = {};
  for (int c = 1; c <= map.NumberOfCountries(); ++c) {
    const auto owner = static_cast<std::int16_t>(1 + Int(r.Draw() * kNumSlots));
    map.Owner(c) = owner;
    map.CountryColor(c) = g.state.Players[owner].PlayerColor;
    map.TroopCount(c) = 100 + Int(r.Draw() * 900);
    bool coastal = false;
    for (int s = 1; s <= Map::MaxNeighbors; ++s) coastal = coastal || map.Neighbors(c, s) > 998;
    map.SetCountryType(c, (coastal ? 1 : 0) | (hq[owner] ? 0 : 2));
    hq[owner] = true;
  }
}

void DrawMaps(benchmark::State& state, std::int16_t borders) {
  ScriptedPlatform platform;
  Game game(platform, 1);
  SetupNames(game.names);
  SetPlayerDefaults(game.state);
  GameSettings& s = game.state.Settings;
  s.Resolution = 3;
  s.CountrySize = 30;
  s.LandPct = 90;
  LayOutWindow(game);
  CollectMenuSettings(game, true);
  MakeNewMap(game, CollectMapSettings(game));
  DressAsGame(game);
  s.Borders = borders;
  game.state.AppState = kAppPlaying;
  // Timing does not depend on the pictures, only on the transfers: a plain sheet will do.
  game.gfx.LandMap.Clear(0xFFFFFF);
  SetOceanShades(game.gfx);
  SizePictures(game);
  CreateOcean(game);
  DrawBkg(game);
  for (auto _ : state) {
    DisplayMap(game);
    benchmark::DoNotOptimize(game.gfx.MapBuffer.Data());
  }
  state.counters["countries"] = game.map->NumberOfCountries();
}

void BM_DisplayMap_Contours(benchmark::State& state) { DrawMaps(state, 5); }
void BM_DisplayMap_BigDottedLines(benchmark::State& state) { DrawMaps(state, 1); }

BENCHMARK(BM_DisplayMap_Contours)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_DisplayMap_BigDottedLines)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace tumbra
