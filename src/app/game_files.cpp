/*
 * Saves and loads a game together with the map it belongs to. Saving asks for a path, saves the
 * map again and writes the game data only if that worked. Loading reads the game file, finds its
 * map, loads the map and last applies the saved state, returning false at the first step that
 * fails.
 */
#include "app/game_files.h"

#include <filesystem>
#include <system_error>

#include "app/game.h"
#include "app/map_files.h"
#include "storage/game_file_read.h"
#include "storage/game_file_write.h"
#include "storage/map_file_name.h"

namespace tumbra {

namespace {

// An empty path, a folder or a path that cannot be examined all count as no file, without an
// exception.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void SaveGameDialog(Game& g, std::int16_t turn, std::int16_t phase) {
  const std::optional<std::string> path = g.platform.SaveFileDialog(
      {"Save Current Game", g.state.MapsFolder, kGameFileFilter, BaseName(g.map->MapName) + ".sav"});
  if (!path) return;
  if (!ResaveMap(g)) return;
  WriteGameData(g, *path, turn, phase);
}

bool LoadGameFile(Game& g, const std::string& path, SavedGame& saved) {
  if (const std::optional<FileError> error = ReadSavedGame(path, saved)) {
    ShowReadGameError(g, error->number, error->description);
    return false;
  }
  if (!saved.hasMapPath || !FileExists(saved.mapPath)) {
    g.platform.ShowMessage("Could not locate the map to which this saved game applies.",
                           "Map Not Found", MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  if (!LoadMapFileForGame(g, saved.mapPath, saved)) return false;
  // Comes last, so the saved state is applied only once its map is loaded.
  ApplySavedGame(g, saved);
  return true;
}

bool LoadGameDialog(Game& g, SavedGame& saved) {
  const std::optional<std::string> path =
      g.platform.OpenFileDialog({"Load Saved Game", g.state.MapsFolder, kGameFileFilter, ""});
  // Cancelling gives the caller the same false as a failed load, but shows no message.
  if (!path) return false;
  if (!FileExists(*path)) {
    g.platform.ShowMessage(
        "The specified game could not be found.  Please check the filename and try again.",
        "File Not Found", MessageButtons::Ok, MessageIcon::Critical);
    return false;
  }
  return LoadGameFile(g, *path, saved);
}

}  // namespace tumbra
