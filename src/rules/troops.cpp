// Troops into and out of a country, always kept within 0..999.
#include <algorithm>

#include "rules/troops.h"
#include "base/limits.h"
#include "rules/game_core.h"
#include "map/map.h"

namespace tumbra {

namespace {

constexpr std::int64_t kMostTroops = kTroopCap;

bool IsCountry(const GameCore& g, std::int32_t country) {
  return country >= 1 && country <= g.map->NumberOfCountries();
}

// Sum in 64 bits so a huge n cannot overflow on the way to the clamp.
void SetClamped(GameCore& g, std::int32_t country, std::int64_t troops) {
  g.map->TroopCount(country) = static_cast<std::int32_t>(std::clamp<std::int64_t>(troops, 0, kMostTroops));
}

}  // namespace

void AddTroops(GameCore& g, std::int32_t country, std::int32_t n) {
  if (!IsCountry(g, country)) return;
  SetClamped(g, country, std::int64_t{g.map->TroopCount(country)} + n);
}

void RemoveTroops(GameCore& g, std::int32_t country, std::int32_t n) {
  if (!IsCountry(g, country)) return;
  SetClamped(g, country, std::int64_t{g.map->TroopCount(country)} - n);
}

void PlaceReinforcements(GameCore& g, std::int32_t country, int player) {
  if (!IsCountry(g, country) || player < 1 || player > kNumSlots) return;
  // A player that is out (or has nothing yet) earns nothing rather than losing troops.
  const std::int32_t owned = std::max(g.state.Players[player].PlayerCountries, 0);
  const std::int32_t before = g.map->TroopCount(country);
  AddTroops(g, country, static_cast<std::int32_t>(std::int64_t{g.state.Settings.BonusTroops} * owned));
  const int owner = g.map->Owner(country);
  if (owner >= 1 && owner <= kNumSlots)
    g.state.Players[owner].PlayerTroops += g.map->TroopCount(country) - before;
  g.show->RedrawMap();
}

}  // namespace tumbra
