// Phase 2: the one action of a turn, a port, an attack or an annexation.
#include "rules/action_reach.h"
#include "rules/action_steps.h"
#include "rules/combat.h"
#include "app/game.h"
#include "rules/strength.h"
#include "fx/sound.h"

namespace tumbra {

namespace {

// Each returns false when it turned the click down.
bool BuildOwnPort(Game& g, std::int32_t country) {
  if (!IsCoastal(g, country)) {
    Refuse(g, "To build a port, a country must border a body of water.");
    return false;
  }
  if ((g.map->CountryType(country) & 1) != 0) {
    Refuse(g, "That country already has a port.");
    return false;
  }
  g.state.Flags.ActionTaken = true;
  // AnnounceAction(player, phase, country, 0) goes here with the network play.
  BuildPort(g, country);
  SoundPort(g);
  return true;
}

bool Attack(Game& g, std::int32_t country, int player) {
  StrengthCalculation(g, player, country);
  const StrengthResults& s = g.state.Strength;
  if (s.AttackStrength == 0) {
    Refuse(g, "You cannot reach that country to attack it.");
    return false;
  }
  if (s.DefendStrength >= s.AttackStrength) {
    Refuse(g, "You do not yet have enough strength to attack that country.");
    return false;
  }
  g.state.Flags.ActionTaken = true;
  // AnnounceAction(player, phase, country, 0) goes here with the network play.
  ResolveAttack(g, country, player);
  return true;
}

bool Annex(Game& g, std::int32_t country, int player) {
  if (!CanAnnex(*g.map, country, player)) {
    Refuse(g, "You cannot reach that country to annex it.");
    return false;
  }
  g.state.Flags.ActionTaken = true;
  // AnnounceAction(player, phase, country, 0) goes here with the network play.
  TakeCountry(g, country, player);
  SoundFanfare(g, ColourOf(g, player));
  return true;
}

}  // namespace

void TakeOneAction(Game& g, std::int32_t country, std::int16_t& player, std::int16_t& phase) {
  if (g.state.Flags.ActionTaken) return;
  const int owner = g.map->Owner(country);
  bool done = false;
  if (owner == player) {
    done = BuildOwnPort(g, country);
  } else if (owner != 0) {
    done = Attack(g, country, player);
  } else {
    done = Annex(g, country, player);
  }
  if (!done) return;
  ShowDone(g, country);
  AdvancePhase(g, player, phase);
}

}  // namespace tumbra
