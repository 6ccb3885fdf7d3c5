#include "app/startup.h"

#include "ai/personality.h"
#include "app/game.h"
#include "app/layout.h"
#include "app/menus.h"
#include "app/settings_collect.h"
#include "app/art_files.h"
#include "fx/debris.h"
#include "fx/ocean.h"
#include "fx/waves.h"
#include "app/settings_read.h"
#include "storage/settings_file.h"

namespace tumbra {

namespace {

std::string WithSlash(const std::string& folder) {
  if (!folder.empty() && folder.back() == '/') return folder;
  return folder + "/";
}

}  // namespace

void SetPaths(Game& g, const std::string& programFolder) {
  const std::string base = WithSlash(programFolder);
  g.state.ProgramFolder = base;
  g.state.IniPath = base + "Tumbra.ini";
  g.state.HelpPath = base + "Tumbra.hlp";
  g.state.MapsFolder = base + "Maps/";
  g.state.SfxFolder = base + "Sfx/";
}

bool Startup(Game& g, const std::string& programFolder) {
  if (!g.platform.AcquireSingleInstance(programFolder)) return false;
  // The random generators were seeded when the game object was made (the clock in the app).
  GameState& s = g.state;
  s.AppState = kAppRebuildTitle;
  s.GamePlayedOnce = false;
  s.NetRole = kNetNone;
  s.NetPort = 3737;
  s.AckTimeout = 250;
  SetPaths(g, programFolder);
  s.MaxResolution = static_cast<std::int16_t>(MaxResolutionFor(g.platform.GetScreenSize().width));
  ResetBalls(g);
  ResetWaves(g);
  SetOceanShades(g.gfx);
  // The sprite sheets: from the program folder when they are there, else drawn by code.
  LoadArt(g);
  SetPlayerDefaults(s);
  SetupNames(g.names);
  InitPersonalities(s);
  SetMapAndGameDefaults(s.Settings);
  g.state.BallInterval = kDefaultAnimSpeed;
  InitWindowModel(g);
  CollectMenuSettings(g, false);
  CollectDrawSettings(g);
  ReadSettings(g, s.IniPath);
  if (s.Settings.Resolution > s.MaxResolution) s.Settings.Resolution = s.MaxResolution;
  SetupMenusForGameOver(g);
  // Size the window and its pictures before it is first shown; the first tick lays it out again
  // for the title.
  LayOutWindow(g);
  CreateOcean(g);

  g.platform.SetTimer(TimerId::Game, Game::kGameInterval, true);
  g.platform.SetTimer(TimerId::Ball, g.state.BallInterval, true);
  g.platform.SetTimer(TimerId::Flash, Game::kFlashInterval, true);
  return true;
}

}  // namespace tumbra
