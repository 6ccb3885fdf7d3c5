#include "app/settings_collect.h"

#include <algorithm>

#include "app/game.h"

namespace tumbra {

std::int16_t CalcNumPlayers(const Game& g) {
  std::int16_t n = 0;
  for (int slot = 1; slot <= kNumSlots; ++slot)
    if (g.state.Players[slot].PlayerKind > 0) ++n;
  return n;
}

int CountNetworkSlots(const Game& g) {
  int n = 0;
  for (int slot = 1; slot <= kNumSlots; ++slot)
    if (g.state.Players[slot].PlayerKind == kKindNetwork) ++n;
  return n;
}

void CollectMenuSettings(Game& g, bool parse) {
  g.state.NumActivePlayers = CalcNumPlayers(g);
  if (!parse) return;
  switch (g.state.Settings.Ships) {
    case kShipsRafts: g.state.NavalFactor = 0.1f; break;
    case kShipsSkiffs: g.state.NavalFactor = 0.25f; break;
    case kShipsBattleships: g.state.NavalFactor = 1.0f; break;
    default: g.state.NavalFactor = 0.5f; break;  // kShipsDestroyers
  }
}

namespace {

// The number of the checked item of a submenu, or `fallback` when none is checked.
std::int16_t CheckedItem(const Game& g, MenuCommand (*item)(int), int count, std::int16_t fallback) {
  for (int i = 1; i <= count; ++i)
    if (g.window.Item(item(i)).checked) return static_cast<std::int16_t>(i);
  return fallback;
}

}  // namespace

void CollectDrawSettings(Game& g) {
  GameSettings& s = g.state.Settings;
  s.Borders = CheckedItem(g, BordersItem, 6, s.Borders);
  s.AISpeed = CheckedItem(g, SpeedItem, 4, s.AISpeed);
  s.Sound = CheckedItem(g, SoundItem, 2, s.Sound);
}

MapArguments MapArgumentsFor(const GameSettings& s, int cellsX, int cellsY, int players) {
  MapArguments a;
  // A country size of 150 asks for random sizes; the count is made as for size 90.
  a.MaximumCountrySize = s.CountrySize >= 150 ? std::int16_t{90} : s.CountrySize;
  const double land = s.LandPct / 100.0;
  const std::int16_t cells = static_cast<std::int16_t>(cellsX * cellsY);
  // A size below 1 can only come from a damaged source; count as for size 1 rather than divide by 0.
  const int size = std::max<int>(1, a.MaximumCountrySize);
  int n = Int(static_cast<double>(cells) * land / size);
  if (n <= 0) n = 1;
  if (n > Map::kMaxCountries) n = Map::kMaxCountries;
  if (players > 0 && n % players != 0) n = n + players - n % players;
  // Rounding up must not pass the largest country number a map can hold.
  if (n > Map::kMaxCountries) n -= players;
  a.CountryCount = static_cast<std::int16_t>(n);
  a.MinimumLakeSize = s.MinLakeSize;
  a.LandPct = land;
  a.PropPct = s.CountryProportions / 100.0;
  a.ShapePct = s.CountryShapes / 100.0;
  if (s.Islands == kIslandsSome) {
    a.CoastPctKeep = 0.99;
    a.IslePctKeep = 0.01;
  }
  return a;
}

MapArguments CollectMapSettings(Game& g) {
  const MapArguments a = MapArgumentsFor(g.state.Settings, g.map->Xsize(), g.map->Ysize(),
                                         g.state.NumActivePlayers);
  g.state.CountryCount = a.CountryCount;
  return a;
}

}  // namespace tumbra
