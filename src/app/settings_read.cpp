#include "app/settings_read.h"

#include "app/game.h"
#include "app/settings_collect.h"
#include "storage/settings_file.h"

namespace tumbra {

bool ReadSettings(Game& g, const std::string& path) {
  const bool ok = ReadINI(g, path);
  g.state.NumActivePlayers = CalcNumPlayers(g);
  return ok;
}

}  // namespace tumbra
