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

void SetPaths(Game& g, const ProgramFolders& folders) {
  g.state.ProgramFolder = folders.program;
  g.state.UserFolder = folders.user;
  g.state.IniPath = folders.user + "Tumbra.ini";
  g.state.HelpPath = folders.program + "Tumbra.hlp";
  g.state.MapsFolder = folders.user + "Maps/";
  g.state.SfxFolder = folders.program + "Sfx/";
}

void SetPaths(Game& g, const std::string& programFolder) {
  SetPaths(g, ChooseProgramFolders(programFolder, {}, true));
}

bool Startup(Game& g, const std::string& programFolder, const std::string& userData) {
  const bool portable = userData.empty() || CanWriteFolder(programFolder);
  return Startup(g, ChooseProgramFolders(programFolder, userData, portable));
}

bool Startup(Game& g, const ProgramFolders& folders) {
  // One copy per player's folder: an installed program is shared by its users.
  if (!g.platform.AcquireSingleInstance(folders.user)) return false;
  OfferShippedMaps(folders);
  // The random generators were seeded when the game object was made (the clock in the app).
  GameState& s = g.state;
  s.AppState = kAppRebuildTitle;
  s.GamePlayedOnce = false;
  s.NetRole = kNetNone;
  s.NetPort = 3737;
  s.AckTimeout = 250;
  SetPaths(g, folders);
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
