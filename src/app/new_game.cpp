#include "app/new_game.h"

#include <memory>
#include <string>

#include "ai/ai_hq.h"
#include "app/game.h"
#include "app/layout.h"
#include "app/map_making.h"
#include "app/menus.h"
#include "app/settings_collect.h"
#include "app/status_lines.h"
#include "rules/game_start.h"
#include "app/windows.h"
#include "fx/debris.h"
#include "fx/waves.h"
#include "rules/game_core.h"
#include "storage/map_file_write.h"

namespace tumbra {

namespace {

void EveryoneOut(Game& g) {
  for (int slot = 1; slot <= kNumSlots; ++slot) g.state.Players[slot].PlayerCountries = -1;
}

// A flow whose map or game could not be had puts the old commentary back and stops.
void LoadFailed(Game& g, const std::string& oldCommentary) { SetCommentary(g, oldCommentary); }

}  // namespace

bool HostIfNeeded(Game& g) {
  if (CountNetworkSlots(g) == 0) return true;
  g.state.NetRole = kNetHost;
  g.state.NetState = 0;
  g.state.AppState = kAppWindowHolds;
  g.platform.ShowWindow(WindowId::Network, true);
  g.state.AppState = kAppTitle;
  if (g.state.NetState != 0) return true;
  // Leaving the lobby ends the network role with it.
  g.state.NetRole = kNetNone;
  return false;
}

void NewGameNewMap(Game& g) {
  UnloadAllWindows(g);
  if (!HostIfNeeded(g)) return;
  SetCommentaryPlainColors(g);
  g.state.AppState = kAppSettingUp;
  SetupMenusForGame(g);
  EveryoneOut(g);
  g.state.TurnCounter = 0;
  g.map = std::make_unique<Map>();
  LayOutWindow(g);
  const MapArguments args = CollectMapSettings(g);
  CollectMenuSettings(g, true);
  CollectDrawSettings(g);
  ResetBalls(g);
  ResetWaves(g);
  ClearHiScores(g.hiScores, g.rng);
  ResetAllStats(g.stats);
  MakeNewMap(g, args);
  StartGame(g, ChooseHQAtStart);
  WriteStartSnapshot(g);
  // A host sends the started game to its clients here, with the network code.
}

void NewGameSameMap(Game& g) {
  UnloadAllWindows(g);
  if (g.state.LastMapName.empty()) return;
  EveryoneOut(g);
  const std::string old = CommentaryText(g);
  SetCommentary(g, "Loading map...");
  g.platform.DoEvents();
  // Loading LastMapName joins here with the map file code.
  LoadFailed(g, old);
}

void NewGameLoadMap(Game& g) {
  UnloadAllWindows(g);
  EveryoneOut(g);
  const std::string old = CommentaryText(g);
  SetCommentary(g, "Loading map...");
  g.platform.DoEvents();
  // The map file dialog joins here with the map file code.
  LoadFailed(g, old);
}

void LoadSavedGame(Game& g) {
  UnloadAllWindows(g);
  EveryoneOut(g);
  const std::string old = CommentaryText(g);
  SetCommentary(g, "Loading game...");
  g.platform.DoEvents();
  // The saved-game dialog joins here with the saved-game code.
  LoadFailed(g, old);
}

void JoinNetworkGame(Game& g) {
  g.state.NetRole = kNetClient;
  g.state.NetState = 0;
  g.state.AppState = kAppWindowHolds;
  g.platform.ShowWindow(WindowId::Network, true);
  g.state.AppState = kAppTitle;
  if (g.state.NetState == 0) {
    // The user left the join window: no network role stays behind.
    g.state.NetRole = kNetNone;
    return;
  }
  SetCommentaryPlainColors(g);
  SetupMenusForGame(g);
  EveryoneOut(g);
  g.state.TurnCounter = 0;
  // The received game starts here with the turn engine.
}

void GetOptionsFromMapFile(Game& g) {
  UnloadAllWindows(g);
  // The map file dialog, reading only the options, joins here with the map file code.
}

}  // namespace tumbra
