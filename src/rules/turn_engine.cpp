#include "rules/turn_engine.h"

#include <string>

#include "rules/game_core.h"
#include "rules/random_events.h"
#include "rules/scores.h"

namespace tumbra {

namespace {

// The troops in the chosen move source; 0 when none is chosen.
std::int32_t MoveSourceTroops(const GameCore& g) {
  const std::int32_t c = g.state.MoveSource;
  if (c < 1 || c > g.map->NumberOfCountries()) return 0;
  return g.map->TroopCount(c);
}

}  // namespace

bool NextPhaseEndsTurn(const GameCore& g) {
  const GameState& s = g.state;
  switch (s.Phase) {
    case kPhaseReinforce:
    case kPhaseMoveSource:
      return false;
    case kPhaseAct:
      // With one country or none there is nothing to move.
      return s.Turn < 1 || s.Turn > kNumSlots || s.Players[s.Turn].PlayerCountries <= 1;
    default:
      // The troop move, or not a phase a game can be in: the turn is over.
      return true;
  }
}

void NextTurn(GameCore& g) {
  GameState& s = g.state;
  g.platform.DoEvents();
  g.show->Oopsie("");
  if (s.AppState != kAppPlaying) return;
  g.show->RefreshPanels();
  int next = s.Turn + 1;
  if (next > kNumSlots) {
    next = 1;
    ++s.TurnCounter;
    RecordRound(g);
  }
  if (next < 1) next = 1;
  s.Turn = static_cast<std::int16_t>(next);
  s.Phase = kPhaseReinforce;
  // Every flag of the last turn goes, PassPressed too (the phase changes as well): a Pass left
  // over from the last player must not block this one's.
  s.Flags = TurnFlags{};
  TurnFlags& f = s.Flags;
  g.show->TurnBegun();
  const Player& p = s.Players[s.Turn];
  if (p.PlayerCountries >= 1 && (s.Settings.Events == kEventsInfrequent ||
                                 s.Settings.Events == kEventsFrequent) &&
      !f.EventCheckedThisTurn) {
    CheckRandomEvent(g, s.Turn);
    f.EventCheckedThisTurn = true;
  }
  g.show->RefreshControls();
  g.show->RefreshCommentary();
  g.platform.DoEvents();
}

void NextPhase(GameCore& g) {
  GameState& s = g.state;
  g.platform.DoEvents();
  g.show->Oopsie("");
  if (s.AppState != kAppPlaying) return;
  g.show->RefreshPanels();
  s.Flags.PassPressed = false;
  switch (s.Phase) {
    case kPhaseReinforce:
      s.Phase = kPhaseAct;
      break;
    case kPhaseAct:
      if (NextPhaseEndsTurn(g)) {
        NextTurn(g);
        g.show->RefreshControls();
        return;
      }
      g.show->ShowTroopMoveNumber(0);
      s.Phase = kPhaseMoveSource;
      break;
    case kPhaseMoveSource: {
      const std::int32_t troops = MoveSourceTroops(g);
      g.show->ShowTroopMoveNumber(troops > 0 ? troops : 1);
      s.Phase = kPhaseMoveDestination;
      g.show->RefreshControls();
      g.show->RefreshCommentary();
      return;
    }
    case kPhaseMoveDestination:
      NextTurn(g);
      g.show->RefreshControls();
      return;
    default:
      // Not a phase a game can be in; the turn is over.
      NextTurn(g);
      g.show->RefreshControls();
      return;
  }
  g.show->RefreshControls();
  g.show->RefreshCommentary();
  g.platform.DoEvents();
}

}  // namespace tumbra
