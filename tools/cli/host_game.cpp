#include "tools/cli/host_game.h"

#include "ai/ai_hq.h"
#include "app/game.h"
#include "app/layout.h"
#include "app/map_making.h"
#include "app/settings_collect.h"
#include "rules/game_start.h"
#include "rules/hi_scores.h"
#include "rules/statistics.h"
#include "tools/cli/net_game.h"

namespace tumbra::cli {

void UseRunOptions(Game& g, const PlayOptions& o) {
  for (const auto& [field, value] : o.settings) g.state.Settings.*field = value;
  UseHeadlessSettings(g.state);
}

void MakeHostGame(Game& g) {
  GameState& s = g.state;
  s.AppState = kAppSettingUp;
  s.TurnCounter = 0;
  LayOutWindow(g);
  CollectMenuSettings(g, true);
  const MapArguments mapArgs = CollectMapSettings(g);
  ClearHiScores(g.hiScores, g.rng);
  ResetAllStats(g.stats);
  MakeNewMap(g, mapArgs);
  // Nothing is drawn: with no picture to draw into, every redraw of the map returns at once.
  g.gfx.MapBuffer = Surface();
  g.gfx.PicBuffer = Surface();
  StartGame(g, ChooseHQAtStart);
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
