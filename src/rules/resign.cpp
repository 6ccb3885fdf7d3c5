/*
 * Takes a resigning player out of the game: each of its countries is settled under the Conquer
 * option, then the player is marked as out, the statistics are told and the screen is redrawn.
 */
#include "rules/resign.h"

#include "base/country_type.h"
#include "map/map.h"
#include "rules/game_core.h"
#include "rules/statistics.h"

namespace tumbra {

namespace {

void MakeNeutral(GameCore& g, std::int32_t c) {
  Map& map = *g.map;
  map.Owner(c) = 0;
  map.CountryColor(c) = g.state.Settings.UnoccupiedColor;
}

}  // namespace

void ResignProc(GameCore& g, int player) {
  if (player < 1 || player > kNumSlots) return;
  GameState& s = g.state;
  Map& map = *g.map;
  const std::int16_t conquer = s.Settings.Conquer;
  for (std::int32_t c = 1; c <= map.NumberOfCountries(); ++c) {
    if (map.Owner(c) != player) continue;
    switch (conquer) {
      case kConquerNeutral:
      case kConquerNeutralEmpty:
        MakeNeutral(g, c);
        map.SetCountryType(c, 0);
        if (conquer == kConquerNeutralEmpty) map.TroopCount(c) = 0;
        break;
      case kConquerChaos:
        // A client waits for its host's draws.
        if (s.NetRole == kNetClient) break;
        map.SetCountryType(c, 0);
        // The two draws are independent, so a country may stay with its owner yet lose its troops.
        // Their order and number per country decide what later draws give.
        if (g.rng.Draw() < 0.5) MakeNeutral(g, c);
        if (g.rng.Draw() < 0.4) map.TroopCount(c) = 0;
        break;
      default:  // kConquerToVictor, kConquerLoyal: they stay, without an HQ
        map.SetCountryType(c, map.CountryType(c) & ~kHQBit);
        break;
    }
  }
  // The value -1 means out, unlike 0, which CheckMove takes as still having an HQ to choose.
  s.Players[player].PlayerCountries = -1;
  UpdateResignedStats(g.stats, player);
  if (s.NetRole == kNetHost && conquer == kConquerChaos)
    g.show->AnnounceOutcome(Outcome::Countries, 0);
  g.show->RedrawScreen();
}

}  // namespace tumbra
