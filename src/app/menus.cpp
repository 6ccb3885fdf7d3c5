/*
 * Sets the main window's texts, buttons and menu items at the start, between games and for a
 * running game. InitWindowModel gives the controls their first texts and ticks the starting
 * preferences. The other two switch menu items in opposite directions as games end and begin, and
 * each function finishes with Touch once its changes are made.
 */
#include "app/menus.h"

#include "base/program_info.h"

#include "app/game.h"
#include "app/status_lines.h"

namespace tumbra {

void InitWindowModel(Game& g) {
  MainWindowModel& m = g.window;
  m.caption = kProgramName;
  m.Control(ControlId::PassTurnBut).text = "Pass...";
  m.Control(ControlId::ResignBut).text = "Resign...";
  m.Control(ControlId::TroopMoveLbl).text = "Troops :";
  m.Control(ControlId::TroopMoveNum).text = "1";
  m.Control(ControlId::TroopMoveUp).text = "+";
  m.Control(ControlId::TroopMoveDn).text = "-";
  m.Control(ControlId::TroopMoveQtr).text = "1/4";
  m.Control(ControlId::TroopMoveHlf).text = "1/2";
  m.Control(ControlId::TroopMove3Qt).text = "3/4";
  m.Control(ControlId::TroopMoveAll).text = "all";
  m.Control(ControlId::CancelBut).text = "Cancel";
  // Alt with these letters presses the buttons; the menus have F, G, O, P and H.
  m.Control(ControlId::PassTurnBut).accessIndex = 2;
  // The index counts from 0 into the text. Pass uses 2, its first s, because P belongs to a menu;
  // Resign and Cancel use their first letters.
  m.Control(ControlId::ResignBut).accessIndex = 0;
  m.Control(ControlId::CancelBut).accessIndex = 0;
  // The menu is where these preferences start: Medium speed, Contours, sound on.
  for (int i = 1; i <= 4; ++i) m.Item(SpeedItem(i)).checked = i == 3;
  for (int i = 1; i <= 6; ++i) m.Item(BordersItem(i)).checked = i == 5;
  for (int i = 1; i <= 2; ++i) m.Item(SoundItem(i)).checked = i == 1;
  // Unlike the fixed ticks above, this one follows the model's current zoom, so the zoom values
  // must match the menu's numbers 1 to 4.
  for (int i = 1; i <= 4; ++i) m.Item(ZoomItem(i)).checked = i == static_cast<int>(m.zoom);
  m.Touch();
}

void SetupMenusForGameOver(Game& g) {
  MainWindowModel& m = g.window;
  // Hides both panels and the whole side column, so whatever a game was showing when it ended is
  // gone.
  for (ControlId id : {ControlId::PassTurnBut, ControlId::TroopMoveLbl, ControlId::TroopMoveNum,
                       ControlId::TroopMoveUp, ControlId::TroopMoveDn, ControlId::TroopMoveQtr,
                       ControlId::TroopMoveHlf, ControlId::TroopMove3Qt, ControlId::TroopMoveAll,
                       ControlId::CancelBut, ControlId::ResignBut, ControlId::PlyrFrame,
                       ControlId::CntryFrame})
    m.Control(id).visible = false;
  SetCommentaryPlainColors(g);

  using C = MenuCommand;
  for (C c : {C::NewGameNewMap, C::NewGameLoadMap, C::GetOptionsFromMapFile, C::LoadSavedGame,
              C::JoinNetworkGame, C::Players})
    m.Item(c).enabled = true;
  // An empty name means there is no earlier map, so neither replaying it nor its hi-scores can be
  // chosen. AbortGame fills the name in before calling here.
  const bool hadMap = !g.state.LastMapName.empty();
  m.Item(C::NewGameSameMap).enabled = hadMap;
  m.Item(C::HiScores).enabled = hadMap;
  for (C c : {C::Chat, C::SaveMap, C::SaveGame, C::AbortGame, C::Statistics, C::GameLog})
    m.Item(c).enabled = false;
  m.Touch();
}

void SetupMenusForGame(Game& g) {
  MainWindowModel& m = g.window;
  m.highlight = 0;  // a new game's keyboard highlight starts nowhere
  using C = MenuCommand;
  for (C c : {C::NewGameNewMap, C::NewGameSameMap, C::NewGameLoadMap, C::JoinNetworkGame,
              C::GetOptionsFromMapFile, C::LoadSavedGame, C::Players, C::Chat})
    m.Item(c).enabled = false;
  for (C c : {C::SaveMap, C::AbortGame, C::HiScores, C::Statistics, C::GameLog})
    m.Item(c).enabled = true;
  // Save Game follows each turn change, set by the turn engine.
  if (g.state.NetRole != kNetNone) {
    // Must follow both loops, because it reverses what they set: in a network game Hi-Scores goes
    // off again and Chat comes on, for host and client alike.
    m.Item(C::HiScores).enabled = false;
    m.Item(C::Chat).enabled = true;
  }
  m.Touch();
}

}  // namespace tumbra
