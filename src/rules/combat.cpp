// An attack: the defender loses exactly what the attack exceeds the defence by. An emptied
// country changes hands; an emptied HQ ends its owner's game and scatters its empire.
#include "rules/combat.h"

#include <string>
#include <vector>

#include "base/country_type.h"
#include "map/map.h"
#include "rules/game_core.h"
#include "rules/game_log.h"
#include "rules/statistics.h"

namespace tumbra {

namespace {


bool IsSlot(int player) { return player >= 1 && player <= kNumSlots; }

void MakeNeutral(GameCore& g, int country) {
  Map& map = *g.map;
  map.Owner(country) = 0;
  map.CountryColor(country) = g.state.Settings.UnoccupiedColor;
}

// What becomes of one of the fallen player's other countries.
void ApplyConquer(GameCore& g, int country, int attacker, int defender) {
  Map& map = *g.map;
  switch (g.state.Settings.Conquer) {
    case kConquerToVictor:
      TakeCountry(g, country, attacker);
      UpdateOvertakenStats(g.stats, attacker, defender);
      break;
    case kConquerNeutral:
      MakeNeutral(g, country);
      map.SetCountryType(country, 0);
      break;
    case kConquerNeutralEmpty:
      MakeNeutral(g, country);
      map.SetCountryType(country, 0);
      map.TroopCount(country) = 0;
      break;
    case kConquerChaos:
      if (g.state.NetRole == kNetClient) break;  // the host sends the outcome
      map.SetCountryType(country, 0);
      if (g.rng.Draw() < 0.4) map.TroopCount(country) = 0;
      if (g.rng.Draw() < 0.5) {
        MakeNeutral(g, country);
      } else if (g.rng.Draw() < 0.5) {
        TakeCountry(g, country, attacker);
        UpdateOvertakenStats(g.stats, attacker, defender);
      }
      break;
    default:  // kConquerLoyal: they stay the fallen player's
      break;
  }
}

const std::string& NameOf(const GameCore& g, int player) {
  return g.state.Players[player].PlayerName;
}

void FallOfHQ(GameCore& g, std::int32_t hq, int attacker, int defender) {
  // Logged before the empire scatters; the countries that follow are not logged one by one.
  AddToLog(g, LogKind::HQFalls, attacker,
           NameOf(g, attacker) + " takes the HQ of " + NameOf(g, defender) + " in " +
               g.map->CountryName(hq) + "!");
  UpdateDefeatedStats(g.stats, attacker, defender);
  UpdateOvertakenStats(g.stats, attacker, defender);
  Player& loser = g.state.Players[defender];
  loser.PlayerCountries = -1;
  loser.PlayerTroops = 0;
  TakeCountry(g, hq, attacker);
  Map& map = *g.map;
  const int n = map.NumberOfCountries();
  // The HQ and every country the victor claims changed hands with a port drawn for each.
  std::vector<std::int32_t> taken{hq};
  for (int c = 1; c <= n; ++c) {
    if (c == hq || map.Owner(c) != defender) continue;
    ApplyConquer(g, c, attacker, defender);
    if (map.Owner(c) == attacker) taken.push_back(c);
  }
  if (g.state.NetRole == kNetHost && g.state.Settings.Conquer == kConquerChaos) {
    // Every country goes out as it now stands, ports included.
    g.show->AnnounceOutcome(Outcome::Countries, hq);
    g.show->RefreshPanels();
    g.show->RedrawScreen();
  } else {
    for (const std::int32_t c : taken) TellPortOutcome(g, c);
  }
  g.show->Play(Cue::LargeBoom);
}

}  // namespace

void ResolveAttack(GameCore& g, std::int32_t country, int attacker) {
  Map& map = *g.map;
  if (country < 1 || country > map.NumberOfCountries() || !IsSlot(attacker)) return;
  const StrengthResults& s = g.state.Strength;
  // Callers attack only when the attack exceeds the defence; otherwise nothing may happen, or an
  // empty country would change hands without a fight.
  if (s.AttackStrength <= s.DefendStrength) return;
  const std::int32_t excess = s.AttackStrength - s.DefendStrength;
  const int defender = map.Owner(country);
  // Countries left to a fallen player count for nobody: its total stays 0.
  const bool defenderPlays = IsSlot(defender) && g.state.Players[defender].PlayerCountries >= 0;
  UpdateAttackedStats(g.stats, attacker, defender);

  const std::int32_t before = map.TroopCount(country);
  RemoveTroops(g, country, excess);
  const std::int32_t lost = map.TroopCount(country) > 0 ? excess : before;
  if (defenderPlays) g.state.Players[defender].PlayerTroops -= lost;
  UpdateKilledStats(g.stats, attacker, defender, lost);

  g.show->Explode(country, static_cast<std::int16_t>(map.CountryColor(country)));

  const bool empty = map.TroopCount(country) == 0;
  // A player already out has no HQ to lose, whatever bit a country still carries.
  if (empty && defenderPlays && HasHQBit(map.CountryType(country))) {
    FallOfHQ(g, country, attacker, defender);
  } else if (!empty) {
    g.show->Play(Cue::SmallBoom);  // the attack was absorbed
  } else {
    // Taking a neutral country is an annexation, not a conquest.
    if (IsSlot(defender) && defender != attacker)
      AddToLog(g, LogKind::Conquest, attacker,
               NameOf(g, attacker) + " takes " + map.CountryName(country) + " from " +
                   NameOf(g, defender) + ".");
    UpdateOvertakenStats(g.stats, attacker, defender);
    if (defenderPlays) LoseCountry(g, country);
    TakeCountry(g, country, attacker);
    TellPortOutcome(g, country);
    g.show->Play(Cue::MediumBoom);
  }
  g.show->RedrawScreen();
}

}  // namespace tumbra
