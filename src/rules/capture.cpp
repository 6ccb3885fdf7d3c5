// Changes of hands: ports, taking a country (with the Ports option) and losing one.
#include "rules/capture.h"

#include "map/map.h"
#include "rules/game_core.h"

namespace tumbra {

namespace {


bool IsCountry(const GameCore& g, std::int32_t country) {
  return country >= 1 && country <= g.map->NumberOfCountries();
}
bool IsSlot(int player) { return player >= 1 && player <= kNumSlots; }

// Whether the port survives the change of hands. kPortsByChance draws once at every change of
// hands, port or not, so the draws of a seeded game do not depend on where ports stand.
bool KeepPort(GameCore& g) {
  switch (g.state.Settings.Ports) {
    case kPortsKept:
      return true;
    case kPortsUnlessRout: {
      // Kept unless the battle was a rout: no defence at all, or more than four to one.
      const StrengthResults& s = g.state.Strength;
      return s.DefendStrength > 0 &&
             std::int64_t{s.AttackStrength} <= 4 * std::int64_t{s.DefendStrength};
    }
    case kPortsByChance:
      if (g.state.NetRole == kNetClient) return true;  // the host sends its own outcome
      return !(g.rng.Draw() < 0.5);
    default:
      return false;
  }
}

}  // namespace

void BuildPort(GameCore& g, std::int32_t country) {
  if (!IsCountry(g, country)) return;
  g.map->SetCountryType(country, g.map->CountryType(country) | kPortBit);
  g.show->RedrawMap();
}

bool IsCoastal(const GameCore& g, std::int32_t country) {
  if (!IsCountry(g, country)) return false;
  for (int k = 1; k <= Map::MaxNeighbors; ++k)
    if (IsWaterValue(g.map->Neighbors(country, k))) return true;
  return false;
}

void TakeCountry(GameCore& g, std::int32_t country, int player) {
  if (!IsCountry(g, country) || !IsSlot(player)) return;
  Map& map = *g.map;
  Player& p = g.state.Players[player];
  map.Owner(country) = static_cast<std::int16_t>(player);
  map.CountryColor(country) = p.PlayerColor;
  p.PlayerCountries += 1;
  p.PlayerTroops += map.TroopCount(country);
  std::int16_t type = map.CountryType(country) & ~kHQBit;
  if (!KeepPort(g)) type &= ~kPortBit;
  map.SetCountryType(country, type);
}

void TellPortOutcome(GameCore& g, std::int32_t country) {
  if (!IsCountry(g, country)) return;
  if (g.state.NetRole != kNetHost || g.state.Settings.Ports != kPortsByChance) return;
  g.show->AnnounceOutcome(Outcome::Port, country);
  g.show->RefreshPanels();
  g.show->RedrawMap();
}

void TakeAsHQ(GameCore& g, std::int32_t country, int player) {
  if (!IsCountry(g, country) || !IsSlot(player)) return;
  TakeCountry(g, country, player);
  g.map->SetCountryType(country, g.map->CountryType(country) | kHQBit);
}

void LoseCountry(GameCore& g, std::int32_t country) {
  if (!IsCountry(g, country)) return;
  const int owner = g.map->Owner(country);
  if (!IsSlot(owner)) return;
  Player& p = g.state.Players[owner];
  p.PlayerCountries -= 1;
  p.PlayerTroops -= g.map->TroopCount(country);
}

}  // namespace tumbra
