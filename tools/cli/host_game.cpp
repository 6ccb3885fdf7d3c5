#include "tools/cli/host_game.h"

#include "ai/ai_hq.h"
#include "app/game.h"
#include "app/layout.h"
#include "app/map_making.h"
#include "app/settings_collect.h"
#include "rules/game_start.h"
#include "rules/hi_scores.h"
#include "rules/statistics.h"
#include "storage/map_file_read.h"
#include "tools/cli/net_game.h"

namespace tumbra::cli {

void UseRunOptions(Game& g, const PlayOptions& o) {
  for (const auto& [field, value] : o.settings) g.state.Settings.*field = value;
  UseHeadlessSettings(g.state);
}

bool MakeHostGame(Game& g, const std::string& mapPath) {
  GameState& s = g.state;
  s.AppState = kAppSettingUp;
  s.TurnCounter = 0;
  LayOutWindow(g);
  CollectMenuSettings(g, true);
  const bool newMap = mapPath.empty();
  const MapArguments mapArgs = newMap ? CollectMapSettings(g) : MapArguments{};
  ClearHiScores(g.hiScores, g.rng);
  ResetAllStats(g.stats);
  if (newMap) {
    MakeNewMap(g, mapArgs);
  } else {
    // The map file's hi-score list replaces the cleared one, as when the game loads it.
    LayOutWindow(g);
    if (!ReadMapData(g, mapPath)) return false;
    g.map->FinishUpLoad(g.rng, s.LastMapStamp);
  }
  // Nothing is drawn: with no picture to draw into, every redraw of the map returns at once.
  g.gfx.MapBuffer = Surface();
  g.gfx.PicBuffer = Surface();
  StartGame(g, ChooseHQAtStart);
  return true;
}

bool SendGameToEveryClient(Game& g, const Deadline& deadline) {
  GameState& s = g.state;
  s.AppState = kAppWindowHolds;
  g.network.transfer.SendOptionsToAll(*g.map);
  const bool done = PumpUntil(
      g, [&] { return s.NetRole != kNetHost || s.NetState != kNetStateSending; }, deadline);
  if (!done || s.NetRole != kNetHost) return false;
  s.AppState = kAppPlaying;
  return true;
}

}  // namespace tumbra::cli
