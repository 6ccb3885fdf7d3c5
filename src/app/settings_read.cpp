#include "app/settings_read.h"

#include "app/game.h"
#include "app/preference_menus.h"
#include "app/settings_collect.h"
#include "storage/settings_file.h"

namespace tumbra {

bool ReadSettings(Game& g, const std::string& path) {
  bool entriesRead = false;
  const bool ok = ReadINI(g, path, &entriesRead);
  // A file that could not be read changed nothing, menus included.
  if (entriesRead) CheckPreferenceMenus(g);
  g.state.NumActivePlayers = CalcNumPlayers(g);
  return ok;
}

}  // namespace tumbra
