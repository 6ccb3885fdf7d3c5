/*
 * Judges a proposed move against the current game state and answers with a verdict: legal,
 * silently ignored, or refused with a line for the player. CheckMove is the way in: it settles
 * what does not depend on the phase's own rules, such as the right player and a running game, then
 * hands over to a check for the kind of move. The helpers therefore rely on the player, and where
 * they use it the move's country, being in range already. The first failing test decides the
 * answer, so the order of tests also chooses which reason is shown.
 */
#include "rules/move_check.h"

#include "rules/action_reach.h"
#include "rules/capture.h"
#include "rules/game_core.h"
#include "rules/move.h"
#include "rules/strength.h"

namespace tumbra {

namespace {

MoveVerdict Legal() { return {MoveVerdict::Legal, {}}; }
MoveVerdict Ignored() { return {MoveVerdict::Ignored, {}}; }
MoveVerdict Refused(const char* reason) { return {MoveVerdict::Refused, reason}; }

MoveVerdict CheckHQ(const GameCore& g, const Move& m) {
  // With automatic HQs the game start has chosen them all; there is nothing to choose.
  if (g.state.Settings.HQSelect == kHQAutomatic) return Ignored();
  if (g.map->Owner(m.country) != 0) return Refused("That country is already taken.");
  return Legal();
}

MoveVerdict CheckReinforce(const GameCore& g, const Move& m) {
  if (g.state.Flags.ReinforcementsPlaced || g.state.Settings.BonusTroops == kNoBonusTroops)
    return Ignored();
  if (g.map->Owner(m.country) != m.player)
    return Refused("You must put troops in your own country.");
  // Only a country already at the cap is refused; one troop below it still passes, so a legal
  // verdict does not promise room for the whole bonus.
  if (g.map->TroopCount(m.country) >= kTroopCap) return Refused(kMaxedOut);
  return Legal();
}

// The owner of the country decides what the action is: the player's own gets a port, another
// player's is attacked, and a neutral one (owner 0) is annexed.
MoveVerdict CheckAct(GameCore& g, const Move& m) {
  if (g.state.Flags.ActionTaken) return Ignored();
  const int owner = g.map->Owner(m.country);
  if (owner == m.player) {
    if (!IsCoastal(g, m.country))
      return Refused("To build a port, a country must border a body of water.");
    if (HasPortBit(g.map->CountryType(m.country)))
      return Refused("That country already has a port.");
    return Legal();
  }
  if (owner != 0) {
    // This has to run before the strengths are read, as it fills them for this player and this
    // target.
    StrengthCalculation(g, m.player, m.country);
    const StrengthResults& s = g.state.Strength;
    if (s.AttackStrength == 0) return Refused("You cannot reach that country to attack it.");
    // A tie goes to the defender: 40 against 40 is refused, 41 against 40 is legal.
    if (s.DefendStrength >= s.AttackStrength)
      return Refused("You do not yet have enough strength to attack that country.");
    return Legal();
  }
  if (!CanAnnex(*g.map, m.country, m.player))
    return Refused("You cannot reach that country to annex it.");
  return Legal();
}

MoveVerdict CheckSource(const GameCore& g, const Move& m) {
  if (g.state.Flags.MoveSourceChosen) return Ignored();
  if (g.map->Owner(m.country) != m.player)
    return Refused("You must move troops from your own country.");
  if (g.map->TroopCount(m.country) <= 0) return Refused("There are no troops in that country.");
  return Legal();
}

MoveVerdict CheckTroopMove(const GameCore& g, const Move& m) {
  const GameState& s = g.state;
  const Map& map = *g.map;
  if (s.Flags.MoveDone) return Ignored();
  // In phase 4 the source is the one chosen in phase 3; a whole move comes in phase 3.
  if (m.phase == kPhaseMoveDestination ? m.source != s.MoveSource : s.Flags.MoveSourceChosen)
    return Ignored();
  // CheckMove has vouched only for the destination, so the source needs its own range test before
  // the map is asked for its troops and owner.
  if (m.source < 1 || m.source > map.NumberOfCountries()) return Ignored();
  // Troops are moved, never made.
  if (m.troops <= 0 || m.troops > map.TroopCount(m.source)) return Ignored();
  if (map.Owner(m.source) != m.player)
    return Refused("You must move troops from your own country.");
  if (map.Owner(m.country) != m.player) return Refused("You must move troops to your own country.");
  if (m.country == m.source) return Refused("You must move troops to a different country.");
  if (map.TroopCount(m.country) >= kTroopCap) return Refused(kMaxedOut);
  if (!CanMoveTo(map, m.source, m.country)) return Refused("Your troops cannot reach that country.");
  return Legal();
}

MoveVerdict CheckPass(const GameCore& g, const Move& m) {
  const std::int16_t phase = g.state.Phase;
  if (g.state.Flags.PassPressed) return Ignored();
  // A troop move given up before its source is chosen is a pass of phase 4.
  if (m.phase != phase && !(m.phase == kPhaseMoveDestination && phase == kPhaseMoveSource))
    return Ignored();
  return Legal();
}

// A resignation comes at the start of a turn, and never from the one player left with countries.
MoveVerdict CheckResign(const GameCore& g, const Move& m) {
  const GameState& s = g.state;
  if (m.phase != kPhaseReinforce || s.Phase != kPhaseReinforce) return Ignored();
  int owners = 0;
  // Each comparison adds 0 or 1. A player who is out holds -1 countries and one yet to choose an
  // HQ holds 0, so neither is counted.
  for (int slot = 1; slot <= kNumSlots; ++slot) owners += s.Players[slot].PlayerCountries >= 1;
  return owners > 1 ? Legal() : Ignored();
}

}  // namespace

MoveVerdict CheckMove(GameCore& g, const Move& m) {
  const GameState& s = g.state;
  // The range test must stay ahead of the use of the player as an index into Players.
  if (m.player < 1 || m.player > kNumSlots || m.player != s.Turn) return Ignored();
  if (s.AppState != kAppPlaying) return Ignored();
  const std::int32_t held = s.Players[m.player].PlayerCountries;
  // A player who is out has no turn to act in; one without a country has only its HQ to choose.
  if (held < 0 || (held == 0) != (m.kind == MoveKind::ChooseHQ)) return Ignored();
  // A pass and a resignation use no country and make their own phase tests, so they leave before
  // the country and phase tests below.
  if (m.kind == MoveKind::Pass) return CheckPass(g, m);
  if (m.kind == MoveKind::Resign) return CheckResign(g, m);
  if (m.country < 1 || m.country > g.map->NumberOfCountries()) return Ignored();
  if (m.kind == MoveKind::ChooseHQ) return CheckHQ(g, m);
  const bool troopMove = m.kind == MoveKind::MoveTroops;
  // A troop move may belong to either of two phases; the switch below ties each other kind to a
  // single one.
  if (troopMove ? (m.phase != kPhaseMoveSource && m.phase != kPhaseMoveDestination) : false)
    return Ignored();
  if (m.phase != s.Phase) return Ignored();
  switch (m.kind) {
    case MoveKind::Reinforce:
      return m.phase == kPhaseReinforce ? CheckReinforce(g, m) : Ignored();
    case MoveKind::Act:
      return m.phase == kPhaseAct ? CheckAct(g, m) : Ignored();
    case MoveKind::ChooseSource:
      return m.phase == kPhaseMoveSource ? CheckSource(g, m) : Ignored();
    case MoveKind::MoveTroops:
      return CheckTroopMove(g, m);
    default:
      return Ignored();
  }
}

}  // namespace tumbra
