/*
 * Holds the small steps the action routines share: turning a click down, showing a result and
 * moving the game on.
 */
#include "rules/action_steps.h"

#include "app/game.h"
#include "app/status_lines.h"
#include "rules/turn_engine.h"
#include "fx/flashing.h"
#include "fx/map_render_redraw.h"
#include "fx/sound.h"

namespace tumbra {

void Refuse(Game& g, const std::string& reason) {
  SetOopsie(g, reason);
  SoundError(g);
}

int ColourOf(const Game& g, int player) {
  // Keeps a number outside 1..kNumSlots from indexing Players.
  if (player < 1 || player > kNumSlots) return 0;
  return g.state.Players[player].PlayerColor;
}

void ShowDone(Game& g, std::int32_t country) {
  FlashShort(g, country);
  RedrawMap(g);
}

void AdvancePhase(Game& g, std::int16_t& player, std::int16_t& phase) {
  SetTurn(g, player);
  SetPhase(g, phase);
  // NextPhase is given only the game, so the caller's turn and phase must be stored before it
  // runs.
  NextPhase(g);
  player = GetTurn(g);
  phase = GetPhase(g);
}

void AdvanceTurn(Game& g, std::int16_t& player, std::int16_t& phase) {
  SetTurn(g, player);
  SetPhase(g, phase);
  NextTurn(g);
  player = GetTurn(g);
  phase = GetPhase(g);
}

}  // namespace tumbra
