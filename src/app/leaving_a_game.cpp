/*
 * Handles the two exits from a running game, each with a question worded for the network role.
 * Both test their conditions before asking and again after the answer, since the game can change
 * while the message waits. Resigning is checked and applied as a move, whereas aborting changes
 * the game state here directly.
 */
#include "app/leaving_a_game.h"

#include "app/game.h"
#include "app/menus.h"
#include "app/network_window.h"
#include "app/status_lines.h"
#include "rules/move.h"
#include "rules/move_apply.h"
#include "rules/move_check.h"

namespace tumbra {

std::string ResignQuestion(const Game& g) {
  const GameState& s = g.state;
  // Turn indexes the player table unchecked here; ResignPressed tests its range before it asks.
  std::string text = s.Players[s.Turn].PlayerName + ": Are you sure you want to resign?";
  if (s.NetRole == kNetClient)
    text += "\r\n\r\nYou are currently part of a network game.\r\n"
            "You will still be able to watch this game after\r\n"
            "resigning, but you will not be able to join again.";
  else if (s.NetRole == kNetHost)
    text += "\r\n\r\nWARNING!  You are the host of a network game.\r\n"
            "Other players may still be playing after you resign.\r\n"
            "You MUST leave Tumbra running for the game to continue.";
  return text;
}

std::string AbortQuestion(const Game& g) {
  std::string text = "Are you sure you want to abort the game?";
  if (g.state.NetRole == kNetHost)
    text += "\r\n\r\nWARNING!  You are the host of a networked game.\r\n"
            "Aborting will end the game for all networked players.";
  else if (g.state.NetRole == kNetClient)
    text += "\r\n\r\nWARNING!  You are currently part of a networked game.\r\n"
            "You will not be able to enter this game again.";
  return text;
}

void ResignPressed(Game& g) {
  GameState& s = g.state;
  if (s.Turn < 1 || s.Turn > kNumSlots) return;
  if (s.Players[s.Turn].PlayerKind != kKindHuman || s.Phase != kPhaseReinforce) return;
  // Slot and phase are fixed before the question, so the second check tests this same move against
  // the state as it is by then.
  const Move resign = ResignMove(s.Turn, s.Phase);
  if (!CheckMove(g, resign).legal() || !HostHeardThisTurn(g)) return;
  if (g.platform.ShowMessage(ResignQuestion(g), "Resign", MessageButtons::YesNo,
                             MessageIcon::Question) == MessageResult::No)
    return;
  // The answer may have come after the turn moved on.
  if (!CheckMove(g, resign).legal()) return;
  ApplyMove(g, resign, MoveShow::AtOnce);
  g.window.Control(ControlId::ResignBut).visible = false;
  g.window.Touch();
}

void AbortGame(Game& g) {
  GameState& s = g.state;
  if (s.AppState != kAppPlaying) return;
  // Only Yes goes on here, whereas ResignPressed stops only on No.
  if (g.platform.ShowMessage(AbortQuestion(g), "Abort Game", MessageButtons::YesNo,
                             MessageIcon::Question) != MessageResult::Yes)
    return;
  // The computers play on while the question waits: a game that ended meanwhile stays ended.
  if (s.AppState != kAppPlaying) return;
  // Runs while NetRole still holds this computer's role, which is cleared further down.
  LeaveNetworkGame(g);
  // The map's name must be stored before SetupMenusForGameOver, which reads it to decide whether
  // the same map can be played again.
  s.LastMapName = g.map->MapName;
  s.LastMapStamp = g.map->MapStamp;
  s.AppState = kAppRebuildTitle;
  s.NetRole = kNetNone;
  SetupMenusForGameOver(g);
  SetCommentary(g, "Game aborted.");
  SetOopsie(g, "");
  g.platform.DoEvents();
  g.show->RedrawMap();
}

}  // namespace tumbra
