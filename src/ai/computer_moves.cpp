/*
 * Puts moves through CheckMove and, if legal, through ApplyShown, which applies them with markers
 * and records attacks for the AI. PlayComputerMove differs from ReplayMove only in asserting that
 * the move is legal. PerformRemoteMove sends four kinds through their Perform routines, which
 * build the move anew and come back to ReplayMove.
 */
#include "ai/computer_moves.h"

#include <cassert>

#include "ai/ai_attack.h"
#include "ai/ai_hq.h"
#include "ai/ai_move.h"
#include "ai/ai_reinforce.h"
#include "rules/game_core.h"
#include "rules/move.h"
#include "rules/move_apply.h"
#include "rules/move_check.h"

namespace tumbra {

namespace {

// A move the check accepted, carried out as a computer's is shown.
bool ApplyShown(GameCore& g, const Move& move) {
  // Settled before ApplyMove, which can change the owner. Owner 0 means annexing and the player's
  // own country a port, and neither stirs grudges.
  const bool attack = move.kind == MoveKind::Act && g.map->Owner(move.country) != 0 &&
                      g.map->Owner(move.country) != move.player;
  // The grudges follow every attack a computer is shown to make.
  if (attack) UpdatePairFactor(g, move.player, g.map->Owner(move.country));
  const bool done = ApplyMove(g, move, MoveShow::Marked);
  if (done && attack) g.ai.LastAttackTarget = move.country;
  return done;
}

}  // namespace

bool ReplayMove(GameCore& g, const Move& move) {
  return CheckMove(g, move).legal() && ApplyShown(g, move);
}

void PerformRemoteMove(GameCore& g, const Move& move) {
  switch (move.kind) {
    case MoveKind::ChooseHQ:
      PerformHQChoice(g, move.country, move.player);
      return;
    case MoveKind::Reinforce:
      PerformReinforcement(g, move.country, move.player);
      return;
    case MoveKind::Act:
      PerformAttackAction(g, move.country, move.player);
      return;
    case MoveKind::MoveTroops:
      // PerformTroopMove first trims the troops to what the source holds and the destination has
      // room for.
      PerformTroopMove(g, move.source, move.country, move.troops, move.player);
      return;
    case MoveKind::ChooseSource:
    case MoveKind::Pass:
    case MoveKind::Resign:
      ReplayMove(g, move);
      return;
  }
}

bool PlayComputerMove(GameCore& g, const Move& move) {
  const bool legal = CheckMove(g, move).legal();
  // With NDEBUG the assertion is gone, and the return below still drops the move.
  assert(legal && "a computer player chose a move the rules refuse");
  return legal && ApplyShown(g, move);
}

}  // namespace tumbra
