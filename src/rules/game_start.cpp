#include "rules/game_start.h"

#include "rules/game_core.h"
#include "rules/initial_troops.h"
#include "rules/totals.h"

namespace tumbra {

namespace {

bool AnyActiveSlot(const GameState& s) {
  for (int slot = 1; slot <= kNumSlots; ++slot)
    if (s.Players[slot].PlayerKind > kKindInactive) return true;
  return false;
}

// 1stTurn 1..6 names the slot; 7 draws one among the active slots. A fixed slot may be
// inactive: the game loop passes the turn on.
std::int16_t FirstPlayer(GameCore& g) {
  const std::int16_t first = g.state.Settings.FirstTurn;
  if (first >= 1 && first <= kNumSlots) return first;
  // Anything else than 7 is not a setting the dialogs give; and with no active slot the draw
  // would never end.
  if (first != kFirstTurnRandom || !AnyActiveSlot(g.state)) return 1;
  for (;;) {
    const int slot = Int(g.rng.Draw() * kNumSlots) + 1;
    if (g.state.Players[slot].PlayerKind > kKindInactive) return static_cast<std::int16_t>(slot);
  }
}

}  // namespace

void ResetForNewGame(GameCore& g) {
  GameState& s = g.state;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    s.Players[slot].PlayerCountries = 0;
    s.Players[slot].PlayerTroops = 0;
  }
  for (auto& row : s.PairFactor) row.fill(1);
  g.log.clear();
  s.Phase = kPhaseReinforce;
  if (s.NetRole != kNetClient) {
    // A client's countries are the host's, received before its own start.
    Map& m = *g.map;
    for (int c = 1; c <= m.NumberOfCountries(); ++c) {
      m.Owner(c) = 0;
      m.SetCountryType(c, 0);
      m.CountryColor(c) = s.Settings.UnoccupiedColor;
    }
    s.Turn = FirstPlayer(g);
  }
  // Nothing of the last game's turn carries over, HostHeard included: a client waits for its
  // host's news before its first move of the new game too.
  s.Flags = TurnFlags{};
}

void AutoSelectHQs(GameCore& g, const HQChooser& chooseHQ) {
  if (g.state.Settings.HQSelect != kHQAutomatic) return;
  g.show->RefreshCommentary();
  g.platform.DoEvents();
  // The start slot is drawn afresh, independently of the first player.
  const std::int16_t first = g.state.Settings.FirstTurn;
  int start = 1;
  if (first >= 1 && first <= kNumSlots)
    start = first;
  else if (first == kFirstTurnRandom)
    start = Int(g.rng.Draw() * kNumSlots) + 1;
  for (int k = 0; k < kNumSlots; ++k) {
    const int slot = (start - 1 + k) % kNumSlots + 1;
    if (g.state.Players[slot].PlayerKind > kKindInactive && chooseHQ) chooseHQ(g, slot);
  }
  g.show->RedrawMap();
  g.show->RefreshPanels();
}

void StartGame(GameCore& g, const HQChooser& chooseHQ) {
  GameState& s = g.state;
  s.StartingGame = true;
  g.show->DrawBackground();
  ResetForNewGame(g);
  if (s.NetRole == kNetClient)
    CalculateTotals(g);
  else
    PlaceInitialTroops(g);
  g.show->RefreshPanels();
  g.show->ClearCountryPanel();
  s.GamePlayedOnce = true;
  s.Flags.EventCheckedThisTurn = false;
  s.EventPending = false;
  s.AppState = kAppPlaying;
  g.show->RedrawMap();
  if (s.NetRole != kNetClient) AutoSelectHQs(g, chooseHQ);
  g.show->RefreshCommentary();
  g.platform.DoEvents();
  s.StartingGame = false;
}

bool AllHQsChosen(const GameCore& g) {
  if (g.state.Settings.HQSelect != kHQAutomatic) return true;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const Player& p = g.state.Players[slot];
    if (p.PlayerKind > kKindInactive && p.PlayerCountries == 0) return false;
  }
  return true;
}

}  // namespace tumbra
