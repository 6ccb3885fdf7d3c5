#include <string>

#include "app/game.h"
#include "app/messages.h"
#include "app/player_controls.h"
#include "app/side_controls.h"
#include "app/status_lines.h"
#include "app/status_panels.h"
#include "rules/turn_engine.h"

namespace tumbra {

namespace {

// Save Game is for a human at this computer who holds a country, outside network games.
void UpdateSaveGame(Game& g) {
  const Player& p = g.state.Players[g.state.Turn];
  g.window.Item(MenuCommand::SaveGame).enabled =
      p.PlayerCountries >= 1 && p.PlayerKind == kKindHuman && g.state.NetRole == kNetNone;
  g.window.Touch();
}

}  // namespace

void NextTurn(Game& g) {
  GameState& s = g.state;
  g.platform.DoEvents();
  SetOopsie(g, "");
  if (s.AppState != kAppPlaying) return;
  SetupIndicators(g);
  int next = s.Turn + 1;
  if (next > kNumSlots) {
    next = 1;
    ++s.TurnCounter;
  }
  if (next < 1) next = 1;
  s.Turn = static_cast<std::int16_t>(next);
  s.Phase = 1;
  TurnFlags& f = s.Flags;
  f.EventCheckedThisTurn = false;
  f.ReinforcementsPlaced = false;
  f.ActionTaken = false;
  f.MoveSourceChosen = false;
  f.MoveDone = false;
  f.RoomChecked = false;
  // The phase changes too: a Pass left over from the last player must not block this one's.
  f.PassPressed = false;
  UpdateSaveGame(g);
  // The random-event check of the new player's turn joins here with the random events.
  SetUpPlayerControls(g);
  UpdateMessages(g);
  g.platform.DoEvents();
}

void NextPhase(Game& g) {
  GameState& s = g.state;
  g.platform.DoEvents();
  SetOopsie(g, "");
  if (s.AppState != kAppPlaying) return;
  SetupIndicators(g);
  s.Flags.PassPressed = false;
  switch (s.Phase) {
    case 1:
      s.Phase = 2;
      break;
    case 2: {
      const bool validTurn = s.Turn >= 1 && s.Turn <= kNumSlots;
      // With one country or none there is nothing to move.
      if (!validTurn || s.Players[s.Turn].PlayerCountries <= 1) {
        NextTurn(g);
        SetUpPlayerControls(g);
        return;
      }
      SetTroopMoveNum(g, 0);
      s.Phase = 3;
      break;
    }
    case 3: {
      const std::int32_t troops = MoveSourceTroops(g);
      SetTroopMoveNum(g, troops > 0 ? troops : 1);
      s.Phase = 4;
      SetUpPlayerControls(g);
      UpdateMessages(g);
      return;
    }
    case 4:
      NextTurn(g);
      SetUpPlayerControls(g);
      return;
    default:
      // Not a phase a game can be in; the turn is over.
      NextTurn(g);
      SetUpPlayerControls(g);
      return;
  }
  SetUpPlayerControls(g);
  UpdateMessages(g);
  g.platform.DoEvents();
}

}  // namespace tumbra
