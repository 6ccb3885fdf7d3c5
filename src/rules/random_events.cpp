/*
 * Draws the random events that help a player at the start of a turn and carries them out.
 * CheckRandomEvent rolls for an event by rank and setting, lets EventFits find out whether it can
 * help and where, draws the wording, and hands the finished values to ApplyRandomEvent. Since
 * event, country and wording arrive there as arguments, a client can apply what its host drew.
 * EventPending stays set from a successful draw until StepRandomEvent finds the fireworks settled.
 * NeedsPort and Babies serve both the fitting and the applying, so the two agree on which
 * countries gain.
 */
#include "rules/random_events.h"

#include <algorithm>

#include "base/country_type.h"
#include "base/limits.h"
#include "map/map.h"
#include "rules/capture.h"
#include "rules/game_core.h"
#include "rules/game_log.h"
#include "rules/scores.h"
#include "rules/totals.h"
#include "rules/troops.h"

namespace tumbra {

namespace {

// This bounds the search, so a map without a fitting country cannot hold up the turn. Draws may
// repeat a country, so a rare fitting one can be missed.
constexpr int kPicks = 150;

// The colonists and the HQ's reinforcement: 25, 50 or 75 by the initial troop counts.
std::int32_t Colonists(const GameState& s) { return 25 * s.Settings.InitTroopCt; }

bool HasWaterNeighbour(const Map& map, std::int32_t c) {
  for (int k = 1; k <= Map::MaxNeighbors; ++k)
    if (IsWaterValue(map.Neighbors(c, k))) return true;
  return false;
}

// A country of the player's that the coast guard gives a port.
bool NeedsPort(const Map& map, std::int32_t c, int player) {
  return map.Owner(c) == player && !HasPortBit(map.CountryType(c)) && HasWaterNeighbour(map, c);
}

// What the population boom adds to a country of the player's: a quarter, when it fits.
std::int32_t Babies(const Map& map, std::int32_t c, int player) {
  if (map.Owner(c) != player) return 0;
  const std::int32_t troops = map.TroopCount(c);
  // The division rounds down, so 7 troops gain 1. With the cap at 999, 799 troops gain 199 and
  // reach 998, while 800 would reach 1000 and so gain nothing rather than a part.
  const std::int32_t more = troops / 4;
  return troops > 3 && troops + more <= kTroopCap ? more : 0;
}

// Countries are numbered from 1, which leaves 0 free to mean that the player has no HQ.
std::int32_t PlayersHQ(const Map& map, int player) {
  for (std::int32_t c = 1; c <= map.NumberOfCountries(); ++c)
    if (map.Owner(c) == player && HasHQBit(map.CountryType(c))) return c;
  return 0;
}

// A random country, drawn up to kPicks times, that passes `fits`; 0 when none did.
template <typename Fits>
std::int32_t Pick(GameCore& g, Fits fits) {
  const std::int32_t n = g.map->NumberOfCountries();
  for (int i = 0; i < kPicks; ++i) {
    // On a map of 40 countries a draw of 0.5 gives country 21, and a draw of 0 gives country 1.
    const std::int32_t c = Int(g.rng.Draw() * n) + 1;
    if (fits(c)) return c;
  }
  return 0;
}

}  // namespace

std::string EventNews(int event, int variant, const std::string& name, const std::string& country,
                      std::int32_t k) {
  const std::string colonists = std::to_string(k);
  // Event and wording become one two-digit number: event 3 in wording 2 is case 32. A pair without
  // a case gives an empty text.
  switch (event * 10 + variant) {
    case 11: return " " + name + " has inherited a plot of land from a rich uncle!";
    case 12: return " The natives of " + country + " have sworn allegiance to " + name + "!";
    case 13: return " " + name + " is granted a bonus country this turn!";
    case 21:
      return " " + name + " has instated a national coast guard!  All coastal countries gain ports.";
    case 22:
      return "Ports have been built on all available countries to protect the lands of " + name +
             "!";
    case 23:
      return " " + name + " has been granted naval power!  All coastal countries gain ports.";
    case 31:
      return " " + name + " has made contact with an extraterrestrial race! " + colonists +
             " colonists are staying behind.";
    case 32:
      return " " + colonists + " alien refugees have been stranded here from another planet.  " +
             name + " has put them to work!";
    case 33: return " " + name + " has been 'visited' by an extraterrestrial race!";
    case 41: return " " + name + " has recruited peasants to bolster HQ defense.";
    case 42: return " A rich lord sympathetic to " + name + " has offered to help defend HQ!";
    case 43: return " " + name + " has been granted a boost to HQ!";
    case 51: return " " + name + " has distributed fertility pills to the unsuspecting populace!";
    case 52:
      return " During other players' turns, the people of " + name + " have been making babies!";
    case 53: return " " + name + " has experienced an unusual growth in population.";
    default: return "";
  }
}

bool EventFits(GameCore& g, int player, int event, std::int32_t& country) {
  const Map& map = *g.map;
  const std::int32_t n = map.NumberOfCountries();
  const std::int32_t k = Colonists(g.state);
  // Events that concern many countries leave this at 0, and so does a search that finds nothing.
  country = 0;
  switch (event) {
    case kEventBonusCountry:
      country = Pick(g, [&map](std::int32_t c) { return map.Owner(c) == 0; });
      return country != 0;
    case kEventCoastGuard:
      for (std::int32_t c = 1; c <= n; ++c)
        if (NeedsPort(map, c, player)) return true;
      return false;
    case kEventColonists:
      country = Pick(g, [&map, player, k](std::int32_t c) {
        // The country must have room for all the colonists, because ApplyRandomEvent adds the full
        // number to the player's total. With 50 colonists and a cap of 999 it must hold fewer than
        // 949.
        return map.Owner(c) == player && map.TroopCount(c) < kTroopCap - k;
      });
      return country != 0;
    case kEventHQBoost: {
      const std::int32_t hq = PlayersHQ(map, player);
      if (hq == 0) return false;
      country = hq;
      // An HQ without a port fits even when full, since the port alone is a gain; one that has a
      // port needs room for the troops.
      return !HasPortBit(map.CountryType(hq)) || map.TroopCount(hq) < kTroopCap - k;
    }
    case kEventPopulationBoom:
      for (std::int32_t c = 1; c <= n; ++c)
        if (Babies(map, c, player) > 0) return true;
      return false;
    default:
      return false;
  }
}

void CheckRandomEvent(GameCore& g, int player) {
  GameState& s = g.state;
  if (s.NetRole == kNetClient || s.TurnCounter < 6) return;
  // The scores must be fresh here: this call sets both the rank and the number of active players
  // compared below.
  CalculateScores(g);
  // Setting 1 gives no chance, 2 gives 0.01 and 3 gives 0.06. The last player's doubled chance is
  // then 0.02 or 0.12.
  const double p = (s.Settings.Events - 1) / 100.0 * (s.Settings.Events == 3 ? 3 : 1);
  s.EventPending = false;
  const std::int16_t rank = g.stats.PlayerRank[player];
  // Players tied for the lead share rank 1, so none of them gets an event.
  if (rank == 1) return;
  // The boom is kept for the last player, who also has twice the chance.
  int event = 0;
  // Tied players share the higher place: with four active and two tied at the bottom, both have
  // rank 3 and neither counts as last.
  if (rank == s.NumActivePlayers) {
    if (g.rng.Draw() < 2 * p) event = Int(g.rng.Draw() * 5) + 1;
  } else {
    if (g.rng.Draw() < p) event = Int(g.rng.Draw() * 4) + 1;
  }
  if (event == 0) return;
  s.EventPending = true;
  std::int32_t country = 0;
  // An event that cannot help is dropped without drawing another, and the turn goes on without
  // one.
  if (!EventFits(g, player, event, country)) {
    s.EventPending = false;
    return;
  }
  const int variant = Int(g.rng.Draw() * 3) + 1;
  if (s.NetRole == kNetHost) g.show->AnnounceEvent(player, event, country, variant);
  ApplyRandomEvent(g, player, event, country, variant);
  g.show->RedrawMap();
  g.show->RefreshCommentary();
  g.show->RefreshPanels();
  g.show->Play(Cue::Bonus);
}

void ApplyRandomEvent(GameCore& g, int player, int event, std::int32_t country, int variant) {
  if (player < 1 || player > kNumSlots) return;
  Map& map = *g.map;
  Player& p = g.state.Players[player];
  const std::int32_t n = map.NumberOfCountries();
  const std::int32_t k = Colonists(g.state);
  // The coast guard and the boom come with country 0, so an unknown country ends only the events
  // that need one. The news below also uses this to avoid looking up a name off the map.
  const bool known = country >= 1 && country <= n;
  switch (event) {
    case kEventBonusCountry:
      if (!known) return;
      TakeCountry(g, country, player);
      TellPortOutcome(g, country);
      g.show->EventMarker(country, true, player);
      break;
    case kEventCoastGuard:
      for (std::int32_t c = 1; c <= n; ++c) {
        if (!NeedsPort(map, c, player)) continue;
        BuildPort(g, c);
        g.show->EventMarker(c, false, player);
      }
      break;
    case kEventColonists:
      if (!known) return;
      AddTroops(g, country, k);
      p.PlayerTroops += k;
      g.show->EventMarker(country, true, player);
      break;
    case kEventHQBoost: {
      if (!known) return;
      const std::int32_t before = map.TroopCount(country);
      BuildPort(g, country);
      AddTroops(g, country, k);
      // The HQ may have lacked room for the full number, as one without a port fits at any
      // strength, so the total grows by the measured difference.
      p.PlayerTroops += map.TroopCount(country) - before;
      g.show->EventMarker(country, true, player);
      break;
    }
    case kEventPopulationBoom:
      for (std::int32_t c = 1; c <= n; ++c) {
        const std::int32_t more = Babies(map, c, player);
        if (more == 0) continue;
        AddTroops(g, c, more);
        g.show->EventMarker(c, false, player);
      }
      // The loop leaves the player's troop total alone, so the totals are worked out once after
      // all countries have grown.
      CalculateTotals(g);
      break;
    default:
      return;
  }
  const std::string news =
      EventNews(event, variant, p.PlayerName, known ? map.CountryName(country) : "", k);
  g.show->Oopsie(news);
  const std::size_t start = news.find_first_not_of(' ');
  // The log drops the leading space that some wordings carry. An empty text has no such position,
  // and substr would throw on npos, hence the test.
  AddToLog(g, LogKind::Event, player, start == std::string::npos ? news : news.substr(start));
}

void StepRandomEvent(GameCore& g) {
  if (g.show->DebrisSettled()) g.state.EventPending = false;
}

}  // namespace tumbra
