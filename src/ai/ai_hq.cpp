#include "ai/ai_hq.h"

#include "ai/computer_moves.h"
#include "rules/move.h"

#include <cmath>

#include "ai/pacing.h"
#include "ai/personality.h"
#include "ai/relations.h"
#include "ai/scores.h"
#include "rules/combat.h"
#include "rules/game_core.h"

namespace tumbra {

namespace {

// The score of x, an unoccupied country, as the player's HQ.
void ScoreHQSite(GameCore& g, std::int32_t x) {
  const Map& m = *g.map;
  const ParamSet& p = g.ai.ActiveParams;
  const double occupied = std::pow(4.0, g.state.Settings.InitTroopCt) * p[HQOccupiedNeighbor];
  AddScore(g, x, p[HQOwnTroops] * m.TroopCount(x));
  for (int k = 1; k <= Map::MaxNeighbors; ++k) {
    const std::int32_t n = m.Neighbors(x, k);
    if (n == 0) break;
    if (IsWaterValue(n)) {
      AddScore(g, x, p[HQWater]);
      continue;
    }
    if (n < 1 || n > m.NumberOfCountries()) continue;  // a damaged list
    if (m.Owner(n) != 0) {
      AddScore(g, x, occupied);
      continue;
    }
    AddScore(g, x, p[HQNeutralNeighborTroops] * m.TroopCount(n));
    AddScore(g, x, p[HQNeutralNeighbor]);
    // Two steps away: every country beyond n that x itself does not reach.
    for (int j = 1; j <= Map::MaxNeighbors; ++j) {
      const std::int32_t f = m.Neighbors(n, j);
      if (f == 0) break;
      if (IsWaterValue(f) || f < 1 || f > m.NumberOfCountries()) continue;
      if (CountryRelation(g, f, x) != kRelationNone) continue;
      if (m.Owner(f) != 0)
        AddScore(g, x, occupied / 2);
      else
        AddScore(g, x, p[HQOuterNeutralTroops] * m.TroopCount(f));
    }
  }
  const int digitX = m.DigitCoords(x, 1), digitY = m.DigitCoords(x, 2);
  const int dx = m.Xsize() / 2 >= digitX ? digitX : m.Xsize() - digitX;
  const int dy = m.Ysize() / 2 >= digitY ? digitY : m.Ysize() - digitY;
  AddScore(g, x, p[HQEdgeDistance] * (dx + dy));
}

// The unoccupied country with the highest score, the first of equals; 0 when there is none.
std::int32_t BestFreeCountry(const GameCore& g) {
  const Map& m = *g.map;
  std::int32_t best = 0;
  for (int x = 1; x <= m.NumberOfCountries(); ++x)
    if (m.Owner(x) == 0 && (best == 0 || ScoreOf(g, x) > ScoreOf(g, best))) best = x;
  return best;
}

}  // namespace

void AIChooseHQ(GameCore& g, bool immediate, int player, std::int16_t phase) {
  if (g.state.AppState != kAppPlaying || player < 1 || player > kNumSlots) return;
  LoadPersonality(g, g.state.Players[player].PlayerKind == kKindComputer ? player : 0);
  ClearScores(g);
  const Map& m = *g.map;
  for (int x = 1; x <= m.NumberOfCountries(); ++x) {
    g.platform.DoEvents();
    if (g.state.AppState != kAppPlaying) return;
    if (m.Owner(x) != 0) {
      SetScore(g, x, kNeverChoose);
      continue;
    }
    ScoreHQSite(g, x);
  }
  PickBestCountry(g, player);
  std::int32_t choice = g.ai.BestCountry;
  // The best country is taken whatever its score, but never one that is taken already: weights
  // that push every free country down to the mark of a forbidden one would otherwise leave the
  // choice of an earlier decision standing.
  if (choice < 1 || choice > m.NumberOfCountries() || m.Owner(choice) != 0) {
    choice = BestFreeCountry(g);
    if (choice == 0) return;
    g.ai.BestCountry = choice;
  }
  if (immediate) {
    TakeAsHQ(g, choice, player);
    return;
  }
  PlayComputerMove(g, HQChoice(player, phase, choice));
}

void PerformHQChoice(GameCore& g, std::int32_t country, int player) {
  ReplayMove(g, HQChoice(player, GetPhase(g), country));
}

void ChooseHQAtStart(GameCore& g, int player) { AIChooseHQ(g, true, player, GetPhase(g)); }

}  // namespace tumbra
