/*
 * Runs CreateMap on the game's own map, with hooks that advance the progress line and let events
 * run.
 */
#include "app/map_making.h"

#include "app/game.h"
#include "app/status_lines.h"
#include "rules/strength.h"
#include "map/create_map.h"

namespace tumbra {

void ShowProgress(Game& g) {
  const std::string& line = CommentaryText(g);
  // The opening text has 15 characters, so 66 dots are added before a line of 81 starts over.
  if (line.empty() || line[0] != 'C' || line.size() > 80) {
    SetCommentary(g, "Creating map...");
    SetOopsie(g, "");
    return;
  }
  SetCommentary(g, line + ".");
  g.platform.DoEvents();
}

void MakeNewMap(Game& g, const MapArguments& args) {
  MapMakingHooks hooks;
  hooks.showProgress = [&g] { ShowProgress(g); };
  hooks.doEvents = [&g] { g.platform.DoEvents(); };
  CreateMap(*g.map, args, g.state.Settings.CountrySize, g.state.Settings.Islands, g.rng, g.names,
            hooks);
}

}  // namespace tumbra
