#include "app/player_actions.h"

#include <algorithm>

#include "app/game.h"
#include "app/network_window.h"
#include "rules/move.h"
#include "rules/move_apply.h"
#include "rules/move_check.h"
#include "rules/turn_engine.h"
#include "storage/text_fields.h"

namespace tumbra {

namespace {

// The number box as typed: read leniently, and anything unreadable or negative moves nothing.
std::int32_t BoxNumber(const Game& g) {
  const auto n = ReadNumber32(g.window.Control(ControlId::TroopMoveNum).text);
  return n && *n > 0 ? *n : 0;
}

// The move a click on `country` makes for `player` in `phase`.
Move MoveOfClick(const Game& g, std::int32_t country, int player, std::int16_t phase) {
  if (g.state.Players[player].PlayerCountries == 0) return HQChoice(player, phase, country);
  switch (phase) {
    case kPhaseReinforce:
      return Reinforcement(player, country);
    case kPhaseAct:
      return ActionOn(player, country);
    case kPhaseMoveSource:
      return SourceChoice(player, country);
    default: {
      // Never more than the source holds, whatever was typed: troops are moved, not made.
      const std::int32_t source = g.state.MoveSource;
      const bool known = source >= 1 && source <= g.map->NumberOfCountries();
      const std::int32_t troops = known ? std::min(BoxNumber(g), g.map->TroopCount(source)) : 0;
      return TroopMove(player, phase, source, country, troops);
    }
  }
}

// Whether the move ends the player's turn or only the phase.
bool EndsTurn(MoveKind kind) { return kind == MoveKind::ChooseHQ || kind == MoveKind::MoveTroops; }

}  // namespace

void DoAction(Game& g, std::int32_t country, std::int16_t& player, std::int16_t& phase) {
  if (!IsLandValue(country) || country < 1 || country > g.map->NumberOfCountries()) return;
  if (player < 1 || player > kNumSlots) return;
  if (g.state.Players[player].PlayerCountries < 0) return;
  // A client's turn begins once its host has had its say.
  if (!HostHeardThisTurn(g)) return;
  const Move move = MoveOfClick(g, country, player, phase);
  // A new source click forgets the old source, even when it is turned down.
  if (move.kind == MoveKind::ChooseSource && !g.state.Flags.MoveSourceChosen) g.state.MoveSource = 0;
  // The rules read the turn and phase from the game; the click's are the ones that count.
  SetTurn(g, player);
  SetPhase(g, phase);
  const MoveVerdict verdict = CheckMove(g, move);
  if (verdict.kind == MoveVerdict::Refused) {
    g.show->Oopsie(verdict.reason);
    g.show->Play(Cue::Error);
  }
  if (!verdict.legal()) return;
  ApplyMove(g, move, MoveShow::AtOnce);
  if (EndsTurn(move.kind))
    NextTurn(g);
  else
    NextPhase(g);
  player = GetTurn(g);
  phase = GetPhase(g);
}

}  // namespace tumbra
