// Phases 3 and 4: a troop move, its source first, then its destination.
#include <algorithm>
#include <string>

#include "rules/action_reach.h"
#include "rules/action_steps.h"
#include "rules/combat.h"
#include "app/game.h"
#include "app/player_actions.h"
#include "app/side_controls.h"
#include "fx/sound.h"
#include "storage/text_fields.h"

namespace tumbra {

namespace {

// The number box as typed: read leniently, and anything unreadable or negative moves nothing.
std::int32_t BoxNumber(const Game& g) {
  const auto n = ReadNumber32(g.window.Control(ControlId::TroopMoveNum).text);
  return n && *n > 0 ? *n : 0;
}

}  // namespace

void ChooseMoveSource(Game& g, std::int32_t country, std::int16_t& player, std::int16_t& phase) {
  TurnFlags& f = g.state.Flags;
  if (f.MoveSourceChosen) return;
  g.state.MoveSource = 0;
  if (g.map->Owner(country) != player) return Refuse(g, "You must move troops from your own country.");
  if (g.map->TroopCount(country) <= 0) return Refuse(g, "There are no troops in that country.");
  f.MoveSourceChosen = true;
  SoundTroopsUp(g, ColourOf(g, player));
  ShowDone(g, country);
  // NextPhase fills the number box from the source, so it is set first. The move is announced
  // whole at its destination.
  g.state.MoveSource = country;
  AdvancePhase(g, player, phase);
}

void MoveTroopsTo(Game& g, std::int32_t country, std::int16_t& player, std::int16_t& phase) {
  TurnFlags& f = g.state.Flags;
  const std::int32_t source = g.state.MoveSource;
  if (f.MoveDone || source < 1 || source > g.map->NumberOfCountries()) return;
  // Never more than the source holds, whatever was typed: troops are moved, not made.
  const std::int32_t wanted = std::min(BoxNumber(g), g.map->TroopCount(source));
  if (wanted <= 0) return;
  if (g.map->Owner(country) != player) return Refuse(g, "You must move troops to your own country.");
  if (country == source) return Refuse(g, "You must move troops to a different country.");
  const std::int32_t there = g.map->TroopCount(country);
  if (there >= 999) return Refuse(g, kMaxedOut);
  if (!CanMoveTo(*g.map, source, country)) return Refuse(g, "Your troops cannot reach that country.");
  // Only what fits under 999 moves; the rest stays at the source.
  const std::int32_t moved = std::min(wanted, 999 - there);
  SetTroopMoveNum(g, moved);
  f.MoveDone = true;
  // AnnounceAction(player, phase, PackTroopMove(moved, source, country), 0) goes here with the
  // network play.
  AddTroops(g, country, moved);
  RemoveTroops(g, source, moved);
  SoundTroopsDown(g, ColourOf(g, player));
  ShowDone(g, country);
  AdvanceTurn(g, player, phase);
}

}  // namespace tumbra
