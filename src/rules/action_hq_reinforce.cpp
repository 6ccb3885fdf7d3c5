// The HQ choice and phase 1, reinforcements.
#include "rules/action_steps.h"
#include "rules/combat.h"
#include "app/game.h"
#include "fx/map_render_redraw.h"
#include "fx/sound.h"

namespace tumbra {

void ChooseHQ(Game& g, std::int32_t country, std::int16_t& player, std::int16_t& phase) {
  // With automatic HQs the computer picks them; a click has nothing to choose.
  if (g.state.Settings.HQSelect == 2) return;
  if (g.map->Owner(country) != 0) return Refuse(g, "That country is already taken.");
  // AnnounceAction(player, phase, country, 0) goes here with the network play.
  TakeAsHQ(g, country, player);
  RedrawMap(g);
  SoundFanfare(g, ColourOf(g, player));
  AdvanceTurn(g, player, phase);
}

void Reinforce(Game& g, std::int32_t country, std::int16_t& player, std::int16_t& phase) {
  TurnFlags& f = g.state.Flags;
  if (f.ReinforcementsPlaced || g.state.Settings.BonusTroops == 0) return;
  if (g.map->Owner(country) != player) return Refuse(g, "You must put troops in your own country.");
  if (g.map->TroopCount(country) > 998) return Refuse(g, kMaxedOut);
  // Set before anything else, so a click arriving while this one runs finds it done.
  f.ReinforcementsPlaced = true;
  // AnnounceAction(player, phase, country, 0) goes here with the network play.
  PlaceReinforcements(g, country, player);
  SoundTroopsDown(g, ColourOf(g, player));
  ShowDone(g, country);
  AdvancePhase(g, player, phase);
}

}  // namespace tumbra
