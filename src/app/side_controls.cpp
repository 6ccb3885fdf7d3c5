/*
 * Handles the pass and cancel buttons and keeps the troop-number box in step with the move's
 * source. The box's text is the only store of the number: the buttons parse it, change it and
 * write it back through SetTroopMoveNum. Passing and cancelling act on the turn and phase in the
 * game state.
 */
#include "app/side_controls.h"

#include <cstdint>

#include "app/game.h"
#include "app/network_window.h"
#include "app/messages.h"
#include "app/player_controls.h"
#include "base/random.h"
#include "rules/turn_engine.h"
#include "rules/move.h"
#include "rules/move_apply.h"
#include "rules/move_check.h"
#include "storage/text_fields.h"

namespace tumbra {

namespace {

ControlState& Box(Game& g) { return g.window.Control(ControlId::TroopMoveNum); }

// The box's number; text that is not a plain number reads as 0.
std::int64_t BoxNumber(Game& g) {
  const auto n = ReadNumber32(Box(g).text);
  return n ? *n : 0;
}

}  // namespace

void SetTroopMoveNum(Game& g, std::int64_t n) {
  Box(g).text = std::to_string(n);
  g.window.Touch();
}

std::int32_t MoveSourceTroops(const Game& g) {
  const std::int32_t c = g.state.MoveSource;
  // No source, or one outside the map, counts as 0 troops, which also keeps TroopMoveUp from
  // raising the box.
  if (c < 1 || c > g.map->NumberOfCountries()) return 0;
  return g.map->TroopCount(c);
}

void PassTurn(Game& g) {
  GameState& s = g.state;
  // Only a player at this computer passes here; the others pass where they sit.
  if (s.Turn < 1 || s.Turn > kNumSlots || s.Players[s.Turn].PlayerKind != kKindHuman) return;
  const Move pass = PassMove(s.Turn, s.Phase);
  // Both conditions are tested before anything changes, so a refused pass leaves the game as it
  // was.
  if (!CheckMove(g, pass).legal() || !HostHeardThisTurn(g)) return;
  ApplyMove(g, pass, MoveShow::AtOnce);
  // The phase is read after the pass has been applied; s refers to the live state.
  if (s.Phase == kPhaseMoveSource || s.Phase == kPhaseMoveDestination)
    NextTurn(g);
  else
    NextPhase(g);
}

void CancelMove(Game& g) {
  GameState& s = g.state;
  if (s.Phase != kPhaseMoveDestination) return;
  s.Phase = kPhaseMoveSource;
  s.Flags.MoveSourceChosen = false;
  s.Flags.MoveDone = false;
  SetUpPlayerControls(g);
  UpdateMessages(g);
}

void TroopMoveUp(Game& g) {
  const std::int64_t n = BoxNumber(g);
  // With 8 troops at the source, 7 becomes 8 and 8 stays.
  if (n < MoveSourceTroops(g)) SetTroopMoveNum(g, n + 1);
}

void TroopMoveDown(Game& g) {
  const std::int64_t n = BoxNumber(g);
  if (n > 1) SetTroopMoveNum(g, n - 1);
}

void TroopMoveFraction(Game& g, int quarters) {
  const std::int32_t troops = MoveSourceTroops(g);
  if (quarters >= 4) {
    SetTroopMoveNum(g, troops);
    return;
  }
  // Anything below 1 also counts as one quarter. With 3 troops a quarter is 0.75, and the box gets
  // 1.
  const double share = quarters <= 1 ? 0.25 : quarters == 2 ? 0.5 : 0.75;
  const std::int64_t n = Int(troops * share);
  SetTroopMoveNum(g, n < 1 ? 1 : n);
}

void TroopMoveNumChanged(Game& g, const std::string& text) {
  ControlState& box = Box(g);
  box.text = text;
  // A hidden box keeps the text as given, without limits.
  if (box.visible) {
    bool digitsOnly = true;
    for (char ch : text)
      if (ch < '0' || ch > '9') digitsOnly = false;
    if (!digitsOnly) {
      box.text = "1";
    } else {
      // Only digits: the number is the text's value, however long (too long is simply too many).
      std::int64_t n = 0;
      // Digits stop being added once n reaches 1,000,000,000, so a long text cannot overflow:
      // 12345678901 stops at 1234567890.
      for (char ch : text) n = n < 1'000'000'000 ? n * 10 + (ch - '0') : n;
      const std::int32_t troops = MoveSourceTroops(g);
      // With 8 troops, "12" becomes "8", "0" or an empty text becomes "1", and "007" stays as
      // typed.
      if (n > troops)
        box.text = std::to_string(troops);
      else if (text.empty() || n == 0)
        box.text = "1";
    }
  }
  g.window.Touch();
}

}  // namespace tumbra
