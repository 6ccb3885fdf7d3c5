#include "rules/move_apply.h"

#include <algorithm>
#include <cassert>

#include "rules/bookkeeping.h"
#include "rules/capture.h"
#include "rules/combat.h"
#include "rules/game_core.h"
#include "rules/game_log.h"
#include "rules/resign.h"
#include "rules/move.h"
#include "rules/pauses.h"
#include "rules/strength.h"

namespace tumbra {

namespace {

int ColourOf(const GameCore& g, int player) { return g.state.Players[player].PlayerColor; }

// The country flashes and the map shows the change.
void ShowDone(GameCore& g, std::int32_t country) {
  g.show->Flash(country);
  g.show->RedrawMap();
}

// The marker flies and lands; false when the game was left meanwhile.
bool MarkAndWait(GameCore& g, std::int32_t country, int player) {
  g.show->Marker(country, kMarkerArrives, player);
  return WaitStillPlaying(g);
}

bool ApplyHQ(GameCore& g, const Move& m, MoveShow show) {
  if (show == MoveShow::Marked && !MarkAndWait(g, m.country, m.player)) return false;
  TakeAsHQ(g, m.country, m.player);
  TellPortOutcome(g, m.country);
  g.show->RedrawMap();
  g.show->Play(Cue::Fanfare, ColourOf(g, m.player));
  return true;
}

bool ApplyReinforce(GameCore& g, const Move& m, MoveShow show) {
  if (show == MoveShow::AtOnce) {
    PlaceReinforcements(g, m.country, m.player);
    g.show->Play(Cue::TroopsDown, ColourOf(g, m.player));
    ShowDone(g, m.country);
    return true;
  }
  if (GameAlreadyWon(g) || !WaitStillPlaying(g)) return false;
  if (!MarkAndWait(g, m.country, m.player)) return false;
  PlaceReinforcements(g, m.country, m.player);
  ShowDone(g, m.country);
  g.show->Play(Cue::TroopsDown, ColourOf(g, m.player));
  return true;
}

// An attack is not marked: its explosion shows it.
bool ApplyAttack(GameCore& g, const Move& m, MoveShow show) {
  if (show == MoveShow::Marked) {
    // The strengths again after the waits: only an attack that outnumbers the defence is
    // carried out, never one that would add troops to the defender.
    StrengthCalculation(g, m.player, m.country);
    if (g.state.Strength.AttackStrength <= g.state.Strength.DefendStrength) return false;
  }
  ResolveAttack(g, m.country, m.player);
  ShowDone(g, m.country);
  return true;
}

bool ApplyAct(GameCore& g, const Move& m, MoveShow show) {
  if (show == MoveShow::Marked && (GameAlreadyWon(g) || !WaitStillPlaying(g))) return false;
  const int owner = g.map->Owner(m.country);
  if (owner != 0 && owner != m.player) return ApplyAttack(g, m, show);
  if (show == MoveShow::Marked && !MarkAndWait(g, m.country, m.player)) return false;
  if (owner == 0) {
    TakeCountry(g, m.country, m.player);
    TellPortOutcome(g, m.country);
    if (show == MoveShow::AtOnce) g.show->Play(Cue::Fanfare, ColourOf(g, m.player));
    ShowDone(g, m.country);
    if (show == MoveShow::Marked) g.show->Play(Cue::Fanfare, ColourOf(g, m.player));
  } else {
    BuildPort(g, m.country);
    if (show == MoveShow::AtOnce) g.show->Play(Cue::Port);
    ShowDone(g, m.country);
    if (show == MoveShow::Marked) g.show->Play(Cue::Port);
  }
  return true;
}

void ApplySource(GameCore& g, const Move& m) {
  g.show->Play(Cue::TroopsUp, ColourOf(g, m.player));
  ShowDone(g, m.country);
  g.state.MoveSource = m.country;
}

bool ApplyTroopMove(GameCore& g, const Move& m, MoveShow show) {
  const std::int32_t source = m.source, destination = m.country;
  const int colour = ColourOf(g, m.player);
  // Only what fits under 999 moves; the rest stays at the source.
  const std::int32_t moved = std::min(m.troops, kTroopCap - g.map->TroopCount(destination));
  if (show == MoveShow::AtOnce) {
    g.show->ShowTroopMoveNumber(moved);
    AddTroops(g, destination, moved);
    RemoveTroops(g, source, moved);
    g.show->Play(Cue::TroopsDown, colour);
    ShowDone(g, destination);
    return true;
  }
  if (GameAlreadyWon(g)) return false;
  g.state.MovingCount = moved;
  g.show->RefreshCommentary();
  g.platform.DoEvents();
  if (!WaitStillPlaying(g)) return false;
  RemoveTroops(g, source, moved);
  ShowDone(g, source);
  g.show->Marker(destination, kMarkerArrives, m.player);
  g.show->Marker(source, kMarkerLeaves, m.player);
  g.show->Play(Cue::TroopsUp, colour);
  if (!WaitStillPlaying(g)) return false;
  AddTroops(g, destination, moved);
  ShowDone(g, destination);
  g.show->Play(Cue::TroopsDown, colour);
  return true;
}

// The turn flag goes up before anything is shown, so a click arriving while this move is shown
// finds its step done.
void SetFlag(GameState& s, MoveKind kind) {
  TurnFlags& f = s.Flags;
  switch (kind) {
    case MoveKind::Reinforce:
      f.ReinforcementsPlaced = true;
      break;
    case MoveKind::Act:
      f.ActionTaken = true;
      break;
    case MoveKind::ChooseSource:
      f.MoveSourceChosen = true;
      break;
    case MoveKind::MoveTroops:
      f.MoveDone = true;
      break;
    case MoveKind::Pass:
      f.PassPressed = true;
      break;
    default:
      break;
  }
}

bool ApplyAndShow(GameCore& g, const Move& m, MoveShow show) {
  SetFlag(g.state, m.kind);
  // The source of a troop move is announced with the whole move at its destination.
  if (m.kind != MoveKind::ChooseSource) g.show->Announce(m);
  switch (m.kind) {
    case MoveKind::ChooseHQ:
      return ApplyHQ(g, m, show);
    case MoveKind::Reinforce:
      return ApplyReinforce(g, m, show);
    case MoveKind::Act:
      return ApplyAct(g, m, show);
    case MoveKind::ChooseSource:
      ApplySource(g, m);
      return true;
    case MoveKind::MoveTroops:
      return ApplyTroopMove(g, m, show);
    case MoveKind::Pass:
      // A troop move given up before its source was chosen passes without a sound.
      if (!(m.phase == kPhaseMoveDestination && g.state.Phase == kPhaseMoveSource))
        g.show->Play(Cue::Pass);
      return true;
    case MoveKind::Resign:
      ResignProc(g, m.player);
      AddToLog(g, LogKind::Resignation, m.player,
               g.state.Players[m.player].PlayerName + " resigns.");
      return true;
  }
  return false;
}

}  // namespace

bool ApplyMove(GameCore& g, const Move& m, MoveShow show) {
#ifndef NDEBUG
  // Debug builds check that no move, whoever made it, unbalances books that balanced.
  const bool balanced = CheckBookkeeping(g).empty();
#endif
  const bool wasUnderWay = g.state.MoveUnderWay;
  g.state.MoveUnderWay = true;
  const bool done = ApplyAndShow(g, m, show);
  g.state.MoveUnderWay = wasUnderWay;
  assert((!balanced || CheckBookkeeping(g).empty()) && "a move broke the game's bookkeeping");
  return done;
}

}  // namespace tumbra
