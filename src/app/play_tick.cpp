#include <string>

#include "ai/ai_attack.h"
#include "ai/ai_hq.h"
#include "ai/ai_move.h"
#include "ai/ai_reinforce.h"
#include "ai/pacing.h"
#include "app/game.h"
#include "rules/random_events.h"
#include "app/game_loop.h"
#include "app/network_window.h"
#include "app/play_tick.h"
#include "app/status_lines.h"
#include "app/status_panels.h"
#include "rules/game_log.h"
#include "rules/game_start.h"
#include "rules/turn_engine.h"
#include "fx/debris.h"
#include "fx/flashing.h"
#include "fx/map_render_redraw.h"
#include "rules/totals.h"

namespace tumbra {

namespace {

// The last explosions finish before the game-over window opens. Returns false when the game
// was left (aborted) or the program ended while waiting.
bool WaitForDebris(Game& g) {
  while (!g.show->DebrisSettled()) {
    g.platform.DoEvents();
    if (g.state.AppState != kAppPlaying || g.platform.QuitRequested()) return false;
  }
  return true;
}

void EndWonGame(Game& g, int winner) {
  // The last attack may have ended the game while its own refresh was still waiting for
  // events: the panel shows the loser out before the game-over window opens.
  SetupIndicators(g);
  StopAllFlashing(g);
  RedrawMap(g);
  if (!WaitForDebris(g)) return;
  const std::string won = g.state.Players[winner].PlayerName + " has won the game!";
  // Logged here, where the window and the command line both pass, before the window opens.
  AddToLog(g, LogKind::Winner, winner, won);
  SetCommentary(g, won);
  SetCommentaryPlainColors(g);
  g.state.AppState = kAppWindowHolds;
  // Every client ends on the host's world and figures.
  if (g.state.NetRole == kNetHost) g.network.sync.SendWholeState(0);
  g.platform.ShowWindow(WindowId::GameOver, false);
}

// True when the player still has a country that can take more troops.
bool HasRoom(const Game& g, int player) {
  const Map& m = *g.map;
  for (int c = 1; c <= m.NumberOfCountries(); ++c)
    if (m.Owner(c) == player && m.TroopCount(c) < kTroopCap) return true;
  return false;
}

bool WaitsForInput(std::int16_t kind) {
  return kind == kKindHuman || kind == kKindNetwork || kind == kKindRemote;
}

// The computer player of slot t takes the step its turn is at, after its pause.
void ComputerPlays(Game& g, int t) {
  GameState& s = g.state;
  if (s.Players[t].PlayerCountries == 0) {
    // With automatic HQs the game start has chosen them all.
    if (s.Settings.HQSelect == kHQAutomatic) return;
    AIDelay(g);
    AIChooseHQ(g, false, t, s.Phase);
    NextTurn(g);
    return;
  }
  switch (s.Phase) {
    case kPhaseReinforce:
      AIDelay(g);
      AIReinforce(g, t, s.Phase);
      NextPhase(g);
      break;
    case kPhaseAct:
      AIDelay(g);
      AIAttack(g, t, s.Phase);
      NextPhase(g);
      break;
    case kPhaseMoveSource:
      AIDelay(g);
      AIMove(g, t, s.Phase);
      NextTurn(g);
      s.MovingCount = 0;
      break;
    default:
      break;
  }
}

}  // namespace

void PlayTick(Game& g) {
  GameState& s = g.state;
  const int t = s.Turn;
  if (t < 1 || t > kNumSlots) {
    NextTurn(g);
    return;
  }
  const Player& p = s.Players[t];
  if (p.PlayerCountries == -1 || p.PlayerKind == kKindInactive) {
    NextTurn(g);
    return;
  }
  // A random event still animating holds the game until its fireworks settle.
  if (s.EventPending) {
    StepRandomEvent(g);
    return;
  }
  if (const int winner = SoleSurvivor(s); winner != 0) {
    EndWonGame(g, winner);
    return;
  }
  if (!AllHQsChosen(g)) return;
  if (p.PlayerCountries > 0 && s.Phase == kPhaseReinforce) {
    if (s.Settings.BonusTroops == kNoBonusTroops) {
      NextPhase(g);
      return;
    }
    if (!s.Flags.RoomChecked) {
      s.Flags.RoomChecked = true;
      if (!HasRoom(g, t)) {
        NextPhase(g);
        return;
      }
    }
  }
  if (WaitsForInput(p.PlayerKind)) return;
  if (!HostHeardThisTurn(g)) return;
  ComputerPlays(g, t);
}

}  // namespace tumbra
