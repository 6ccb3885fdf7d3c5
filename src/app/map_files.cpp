#include "app/map_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/game.h"
#include "app/layout.h"
#include "app/preference_menus.h"
#include "app/settings_collect.h"
#include "app/settings_read.h"
#include "app/windows.h"
#include "rules/bookkeeping.h"
#include "storage/game_file_read.h"
#include "storage/map_file_name.h"
#include "storage/map_file_read.h"
#include "storage/map_file_write.h"

namespace tumbra {

namespace {

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Whether the saved game, applied to this map, keeps the books: owners, HQs and every player's
// totals as the map shows them. A game that does not would break the rules' own checks later.
bool GameBalances(Game& g, const Map& map, const SavedGame& saved) {
  GameCore trial(g.platform, 0);
  trial.state = g.state;
  *trial.map = map;
  ApplySavedGame(trial, saved);
  return CheckBookkeeping(trial).empty();
}

// Puts back the options, players and preferences read from a file that was then refused.
void RestoreState(Game& g, const GameState& before) {
  g.state = before;
  CheckPreferenceMenus(g);
  g.platform.SetTimer(TimerId::Ball, g.state.BallInterval, true);
}

bool Load(Game& g, const std::string& path, bool optionsOnly, const SavedGame* game) {
  const GameState before = g.state;
  if (!ReadSettings(g, path)) {
    RestoreState(g, before);
    return false;
  }
  if (g.state.Settings.Resolution > g.state.MaxResolution) {
    g.platform.ShowMessage("Saved map size is larger than the desktop and cannot be used.",
                           "Map Too Large", MessageButtons::Ok, MessageIcon::Critical);
    RestoreState(g, before);
    return false;
  }
  if (optionsOnly) {
    ChangeRes(g);
    return true;
  }
  if (game != nullptr && g.state.LastMapStamp != game->stamp) {
    g.platform.ShowMessage("This saved game does not apply to this map.", "Timestamp Mismatch",
                           MessageButtons::Ok, MessageIcon::Warning);
    RestoreState(g, before);
    return false;
  }

  // The map is read into a copy in the file's size; an empty row line keeps what the map on
  // the screen holds there, as when the map is read over it.
  const ResolutionSize size = SizeForResolution(g.state.Settings.Resolution);
  Map fresh;
  if (g.map->Xsize() == size.cellsX && g.map->Ysize() == size.cellsY)
    fresh = *g.map;
  else
    fresh.SetDimensions(size.cellsX, size.cellsY);
  HiScoreList scores = g.hiScores;
  if (!ReadMapDataInto(g, path, fresh, scores)) {
    RestoreState(g, before);
    return false;
  }
  if (game != nullptr) {
    int error = SavedGameFitsMap(*game, fresh);
    if (error == 0 && !GameBalances(g, fresh, *game)) error = EINVAL;
    if (error != 0) {
      ShowReadGameError(g, error, std::strerror(error));
      RestoreState(g, before);
      return false;
    }
  }

  ChangeRes(g);
  *g.map = std::move(fresh);
  g.hiScores = std::move(scores);
  g.map->FinishUpLoad(g.rng, g.state.LastMapStamp);
  CollectMenuSettings(g, true);
  return true;
}

}  // namespace

bool LoadMapFile(Game& g, const std::string& path, bool optionsOnly) {
  return Load(g, path, optionsOnly, nullptr);
}

bool LoadMapFileForGame(Game& g, const std::string& path, const SavedGame& saved) {
  return Load(g, path, false, &saved);
}

std::optional<std::string> AskForMapFile(Game& g) {
  std::optional<std::string> path =
      g.platform.OpenFileDialog({"Load Map", g.state.MapsFolder, kMapFileFilter, ""});
  if (!path) return std::nullopt;
  if (!FileExists(*path)) {
    g.platform.ShowMessage(
        "The specified map could not be found.  Please check the filename and try again.",
        "File Not Found", MessageButtons::Ok, MessageIcon::Critical);
    return std::nullopt;
  }
  return path;
}

bool LoadMapDialog(Game& g, bool optionsOnly) {
  const std::optional<std::string> path = AskForMapFile(g);
  return path && LoadMapFile(g, *path, optionsOnly);
}

void SaveMapDialog(Game& g) {
  const std::string proposed =
      g.map->MapName.empty() ? "Tumbra.map" : BaseName(g.map->MapName) + ".map";
  const std::optional<std::string> path =
      g.platform.SaveFileDialog({"Save Current Map", g.state.MapsFolder, kMapFileFilter, proposed});
  if (!path) return;
  // The file names the map it holds; a write that fails leaves the map known as before, so a
  // saved game never points at a file that was not written.
  const std::string oldName = g.map->MapName;
  g.map->MapName = *path;
  if (!WriteMapFile(g, *path)) g.map->MapName = oldName;
}

bool ResaveMap(Game& g) { return WriteMapFile(g, g.map->MapName); }

}  // namespace tumbra
