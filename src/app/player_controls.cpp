/*
 * Turns the kind of the turn's player and the phase into `visible` flags in the window model. Each
 * branch writes just the flags it names, so a control it leaves out keeps the state it had before
 * the call. The two helpers do the same work on different lists: one given at the call, the other
 * the fixed troop-move table.
 */
#include "app/player_controls.h"

#include <initializer_list>

#include "app/game.h"

namespace tumbra {

namespace {

// The troop-move controls shown only while a human chooses a move's destination.
constexpr ControlId kTroopControls[] = {ControlId::TroopMoveNum, ControlId::TroopMoveUp,
                                        ControlId::TroopMoveDn,  ControlId::TroopMoveLbl,
                                        ControlId::TroopMoveQtr, ControlId::TroopMoveHlf,
                                        ControlId::TroopMove3Qt, ControlId::TroopMoveAll,
                                        ControlId::CancelBut};

void Show(MainWindowModel& m, std::initializer_list<ControlId> ids, bool visible) {
  for (ControlId id : ids) m.Control(id).visible = visible;
}

void ShowTroopControls(MainWindowModel& m, bool visible) {
  for (ControlId id : kTroopControls) m.Control(id).visible = visible;
}

}  // namespace

void SetUpPlayerControls(Game& g) {
  const GameState& s = g.state;
  if (s.Turn < 1 || s.Turn > kNumSlots) return;
  const Player& p = s.Players[s.Turn];
  MainWindowModel& m = g.window;
  switch (p.PlayerKind) {
    case kKindHuman:
      // Tested before the phase, because a player with no country yet still has an HQ to choose,
      // whatever the phase says. Under another HQ setting the phase alone decides.
      if (p.PlayerCountries == 0 && s.Settings.HQSelect == kHQChosenByPlayers) {
        Show(m, {ControlId::CntryFrame}, true);
        Show(m, {ControlId::PassTurnBut}, false);
      } else if (s.Phase == kPhaseReinforce) {
        Show(m, {ControlId::CntryFrame}, true);
        Show(m, {ControlId::PassTurnBut}, false);
        ShowTroopControls(m, false);
      } else if (s.Phase == kPhaseAct || s.Phase == kPhaseMoveSource) {
        Show(m, {ControlId::PassTurnBut, ControlId::CntryFrame}, true);
        Show(m, {ControlId::ResignBut}, false);
        ShowTroopControls(m, false);
      } else if (s.Phase == kPhaseMoveDestination) {
        Show(m, {ControlId::PassTurnBut}, true);
        ShowTroopControls(m, true);
        // At 640 x 480 the troop controls sit where the country panel was.
        Show(m, {ControlId::CntryFrame}, s.Settings.Resolution != kResolution640x480);
        Show(m, {ControlId::ResignBut}, false);
        // A counter, not a flag: a second destination phase raises it again, so it still differs
        // from the value seen before.
        ++m.numberBoxFocus;
      }
      break;
    case kKindComputer:
    case kKindNetwork:
    case kKindRemote:
      Show(m, {ControlId::PassTurnBut, ControlId::ResignBut}, false);
      ShowTroopControls(m, false);
      break;
    default:
      // An empty slot or an open network seat leaves the controls as they are.
      return;
  }
  // The default case has returned by now, so kinds without a branch of their own do not touch the
  // model.
  m.Touch();
}

}  // namespace tumbra
