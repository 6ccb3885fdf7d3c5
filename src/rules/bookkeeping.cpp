/*
 * Recounts countries, troops and HQs for each owner from the map, then compares the sums with the
 * totals the players keep. The first mismatch ends the check and becomes the result, so a bad
 * country is reported before a wrong total. Nothing in the game is changed.
 */
#include "rules/bookkeeping.h"

#include <array>

#include "base/country_type.h"
#include "rules/game_core.h"

namespace tumbra {

std::string CheckBookkeeping(const GameCore& g) {
  const GameState& s = g.state;
  const Map& m = *g.map;
  std::array<std::int64_t, kNumSlots + 1> countries{}, troops{}, hqs{};
  for (int c = 1; c <= m.NumberOfCountries(); ++c) {
    const std::int32_t t = m.TroopCount(c);
    if (t < 0 || t > kTroopCap)
      return "country " + std::to_string(c) + " holds " + std::to_string(t) + " troops";
    const int owner = m.Owner(c);
    // This must come before the owner is used as an index into Players and the sums.
    if (owner < 0 || owner > kNumSlots)
      return "country " + std::to_string(c) + " has owner " + std::to_string(owner);
    const bool hq = HasHQBit(m.CountryType(c));
    if (hq && owner == 0) return "country " + std::to_string(c) + " is an HQ nobody holds";
    if (owner == 0) continue;
    const Player& p = s.Players[owner];
    // The countries of a player who is out count for nobody.
    if (p.PlayerKind == kKindInactive || p.PlayerCountries < 0) {
      if (hq)
        return "player " + std::to_string(owner) + " is out but keeps the HQ in country " +
               std::to_string(c);
      continue;
    }
    ++countries[owner];
    troops[owner] += t;
    hqs[owner] += hq;
  }
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const Player& p = s.Players[slot];
    // Skipped here as in the first pass: the sums of such a player stayed at zero, and their own
    // totals need not match that.
    if (p.PlayerKind == kKindInactive || p.PlayerCountries < 0) continue;
    const std::string who = "player " + std::to_string(slot);
    if (p.PlayerCountries != countries[slot])
      return who + " counts " + std::to_string(p.PlayerCountries) + " countries, the map " +
             std::to_string(countries[slot]);
    if (p.PlayerTroops != troops[slot])
      return who + " counts " + std::to_string(p.PlayerTroops) + " troops, the map " +
             std::to_string(troops[slot]);
    // With 5 countries and 2 HQs the check fails; with no countries and no HQ it passes, so a
    // player who holds nothing yet is in order.
    const std::int64_t wanted = countries[slot] > 0 ? 1 : 0;
    if (hqs[slot] != wanted)
      return who + " holds " + std::to_string(countries[slot]) + " countries and " +
             std::to_string(hqs[slot]) + " HQs";
  }
  return {};
}

}  // namespace tumbra
