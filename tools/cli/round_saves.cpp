/*
 * Saves one round of a run as a map and a saved game side by side, the map first, so no saved game
 * is written when its map could not be.
 */
#include "tools/cli/round_saves.h"

#include <filesystem>
#include <system_error>

#include "app/game.h"
#include "storage/game_file_write.h"
#include "storage/map_file_write.h"

namespace tumbra::cli {

std::string RoundSavePath(const std::string& dir, int k, std::int32_t round,
                          const std::string& extension) {
  const std::string name =
      "game" + std::to_string(k) + "-round" + std::to_string(round) + extension;
  return (std::filesystem::path(dir) / name).string();
}

bool WriteRoundSave(Game& g, const std::string& dir, int k, std::string& error) {
  // The saved game finds its map by this path, from whatever folder it is resumed in.
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::absolute(dir, ec);
  // If the whole path cannot be worked out, the folder is used as given.
  const std::string mapPath =
      RoundSavePath(ec ? dir : whole.string(), k, g.state.TurnCounter, ".map");
  const std::string gamePath = RoundSavePath(dir, k, g.state.TurnCounter, ".sav");
  // Set before both writes, and it stays set even when one of them fails.
  g.map->MapName = mapPath;
  if (!WriteMapFile(g, mapPath)) {
    error = "could not write " + mapPath;
    return false;
  }
  if (!WriteGameData(g, gamePath, g.state.Turn, g.state.Phase)) {
    error = "could not write " + gamePath;
    return false;
  }
  return true;
}

}  // namespace tumbra::cli
