#include "app/panel_clicks.h"

#include <cstdint>
#include <limits>

#include "app/game.h"
#include "app/rename_dialog.h"
#include "app/status_lines.h"
#include "fx/flashing.h"
#include "fx/map_render_redraw.h"
#include "fx/sound.h"

namespace tumbra {

namespace {

void Refuse(Game& g, const char* text) {
  SetOopsie(g, text);
  SoundError(g);
}

// Every country whose neighbour list names the water body belongs to `player`.
bool OwnsWholeCoast(const Map& map, std::int32_t waterCode, int player) {
  const int n = map.NumberOfCountries();
  for (int c = 1; c <= n; ++c) {
    for (int k = 1; k <= Map::MaxNeighbors; ++k) {
      const std::int32_t next = map.Neighbors(c, k);
      if (next == 0) break;
      if (next == waterCode && map.Owner(c) != player) return false;
    }
  }
  return true;
}

}  // namespace

void ClickPlayerName(Game& g, int slot) {
  if (slot < 1 || slot > kNumSlots) return;
  const Player& p = g.state.Players[static_cast<std::size_t>(slot)];
  if (p.PlayerCountries <= 0 || p.PlayerKind < kKindHuman) return;
  const Map& map = *g.map;
  const int n = map.NumberOfCountries();
  for (int c = 1; c <= n; ++c)
    if (map.CountryColor(c) == p.PlayerColor) FlashMedium(g, c);
  RedrawMap(g);
}

void ClickCountryName(Game& g) {
  GameState& s = g.state;
  // A repeated right click leaves the value negative. The one value with no positive
  // counterpart names nothing.
  if (s.LastInspected < 0)
    s.LastInspected = s.LastInspected == std::numeric_limits<std::int32_t>::min() ? 0 : -s.LastInspected;
  const std::int32_t v = s.LastInspected;
  const int t = s.Turn;
  if (t < 1 || t > kNumSlots || s.Players[static_cast<std::size_t>(t)].PlayerKind != kKindHuman) {
    Refuse(g, "You can only rename your countries during your turn.");
    return;
  }
  const Map& map = *g.map;
  if (map.HoldsCountry(v)) {
    if (map.Owner(v) != t) {
      Refuse(g, "You can only rename your own countries.");
      return;
    }
  } else if (map.HoldsWater(v)) {
    if (!OwnsWholeCoast(map, v, t)) {
      Refuse(g, "To rename a body of water, you must own all of its coastline.");
      return;
    }
  } else {
    // Nothing inspected yet, or a number that is neither land nor water.
    Refuse(g, "Only land and water can be renamed.");
    return;
  }
  g.rename = OpenRenameDialog(s, map, v);
  g.platform.ShowWindow(WindowId::Rename, true);
}

}  // namespace tumbra
