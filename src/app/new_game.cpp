#include "app/new_game.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "ai/ai_hq.h"
#include "app/game.h"
#include "app/game_files.h"
#include "app/layout.h"
#include "app/map_files.h"
#include "app/map_making.h"
#include "app/menus.h"
#include "app/player_controls.h"
#include "app/messages.h"
#include "app/network_window.h"
#include "app/settings_collect.h"
#include "app/status_lines.h"
#include "app/status_panels.h"
#include "rules/game_start.h"
#include "app/windows.h"
#include "fx/debris.h"
#include "fx/ocean.h"
#include "fx/waves.h"
#include "rules/game_core.h"
#include "storage/map_file_write.h"
#include "storage/saved_game.h"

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
  OpenNetworkWindow(g);
  // The lobby ends when the last seat is taken (the window hides) or when it is left.
  if (g.network.lobby.WindowShown()) g.platform.ShowWindow(WindowId::Network, true);
  // A window that closed while nobody had joined leaves the network game with it.
  if (g.state.NetState == 0) LeaveNetworkGame(g);
  g.state.AppState = kAppTitle;
  if (g.state.NetState != 0) return true;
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
  SendGameToClients(g);
}

void StartOnLoadedMap(Game& g) {
  SetOopsie(g, "");
  if (!HostIfNeeded(g)) return;
  g.state.CountryCount = g.map->NumberOfCountries();
  g.state.TurnCounter = 0;
  SetCommentaryPlainColors(g);
  g.state.AppState = kAppSettingUp;
  SetupMenusForGame(g);
  CollectMenuSettings(g, true);
  CollectDrawSettings(g);
  ResetBalls(g);
  ResetWaves(g);
  ResetAllStats(g.stats);
  StartGame(g, ChooseHQAtStart);
  WriteStartSnapshot(g);
  SendGameToClients(g);
}

bool LoadSameMap(Game& g) {
  UnloadAllWindows(g);
  if (g.state.LastMapName.empty()) return false;
  EveryoneOut(g);
  const std::string old = CommentaryText(g);
  SetCommentary(g, "Loading map...");
  g.platform.DoEvents();
  if (LoadMapFile(g, g.state.LastMapName, false)) return true;
  LoadFailed(g, old);
  return false;
}

void NewGameSameMap(Game& g) {
  if (LoadSameMap(g)) StartOnLoadedMap(g);
}

void NewGameLoadMap(Game& g) {
  UnloadAllWindows(g);
  EveryoneOut(g);
  const std::string old = CommentaryText(g);
  SetCommentary(g, "Loading map...");
  g.platform.DoEvents();
  if (!LoadMapDialog(g, false)) return LoadFailed(g, old);
  StartOnLoadedMap(g);
}

void LoadSavedGame(Game& g) {
  UnloadAllWindows(g);
  EveryoneOut(g);
  const std::string old = CommentaryText(g);
  SetCommentary(g, "Loading game...");
  g.platform.DoEvents();
  SavedGame saved;
  if (!LoadGameDialog(g, saved)) return LoadFailed(g, old);
  SetOopsie(g, "");
  ResumeLoadedGame(g, saved);
}

void ResumeLoadedGame(Game& g, const SavedGame& saved) {
  GameState& s = g.state;
  s.CountryCount = g.map->NumberOfCountries();
  SetCommentaryPlainColors(g);
  s.AppState = kAppSettingUp;
  SetupMenusForGame(g);
  CollectMenuSettings(g, true);
  CollectDrawSettings(g);
  ResetBalls(g);
  ResetWaves(g);
  DrawBkg(g);
  // A game saved here brings its turn flags back, so the turn goes on exactly where it stood;
  // a file without them starts the saved phase afresh.
  if (!saved.resume.flags) s.Flags = TurnFlags{};
  if (!saved.resume.eventPending) s.EventPending = false;
  SetupIndicators(g);
  s.GamePlayedOnce = true;
  g.show->RedrawMap();
  WriteStartSnapshot(g);
  s.AppState = kAppPlaying;
  // Save Game follows the player whose turn it is, as at every turn change, and a human
  // finds the controls of the saved phase (the Pass button among them) as they were.
  g.show->TurnBegun();
  SetUpPlayerControls(g);
  UpdateMessages(g);
  g.show->RedrawMap();
}

void JoinNetworkGame(Game& g) {
  g.state.NetRole = kNetClient;
  g.state.NetState = 0;
  g.state.AppState = kAppWindowHolds;
  OpenNetworkWindow(g);
  g.platform.ShowWindow(WindowId::Network, true);
  // The user left the join window: no connection or network role stays behind.
  if (g.state.NetState == 0) LeaveNetworkGame(g);
  g.state.AppState = kAppTitle;
  if (g.state.NetState == 0) {
    g.state.NetRole = kNetNone;
    return;
  }
  StartJoinedGame(g);
}

void StartJoinedGame(Game& g) {
  SetCommentaryPlainColors(g);
  SetupMenusForGame(g);
  EveryoneOut(g);
  g.state.TurnCounter = 0;
  g.state.CountryCount = g.map->NumberOfCountries();
  ResetBalls(g);
  ResetWaves(g);
  ResetAllStats(g.stats);
  // The received map already holds the host's start: the client only counts it up.
  StartGame(g, ChooseHQAtStart);
}

void GetOptionsFromMapFile(Game& g) {
  UnloadAllWindows(g);
  const std::optional<std::string> path = AskForMapFile(g);
  if (!path || !LoadMapFile(g, *path, true)) return;
  // The title map looks no different with other options: the commentary says what changed.
  const std::size_t folder = path->find_last_of("/\\");
  const std::string file = folder == std::string::npos ? *path : path->substr(folder + 1);
  SetCommentary(g, "Options and players taken from " + file + ".");
}

}  // namespace tumbra
