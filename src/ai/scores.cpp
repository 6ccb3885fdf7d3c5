/*
 * Holds one float score per country for a computer decision and picks the winner. The table has to
 * be sized by ClearScores for the current map first, since writes outside it are ignored; scores
 * are then set or added, and PickBestCountry reads them all.
 */
#include "ai/scores.h"

#include <cmath>
#include <limits>

#include "ai/personality.h"
#include "rules/game_core.h"

namespace tumbra {

namespace {

bool InTable(const GameCore& g, std::int32_t country) {
  return country >= 1 && country < static_cast<std::int32_t>(g.ai.ScoreTable.size());
}

// A double that a float can hold without overflowing.
bool Storable(double v) {
  return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace

void ClearScores(GameCore& g) { g.ai.ScoreTable.assign(g.map->NumberOfCountries() + 1, 0.0f); }

void SetScore(GameCore& g, std::int32_t country, double value) {
  if (InTable(g, country) && Storable(value)) g.ai.ScoreTable[country] = static_cast<float>(value);
}

void AddScore(GameCore& g, std::int32_t country, double value) {
  if (!InTable(g, country)) return;
  SetScore(g, country, static_cast<double>(g.ai.ScoreTable[country]) + value);
}

float ScoreOf(const GameCore& g, std::int32_t country) {
  return InTable(g, country) ? g.ai.ScoreTable[country] : 0.0f;
}

void PickBestCountry(GameCore& g, int player) {
  AIState& ai = g.ai;
  const int n = static_cast<int>(ai.ScoreTable.size()) - 1;
  const double chance = ai.ActiveParams[TieBreakChance];
  float best = kNeverChoose;
  for (int i = 1; i <= n; ++i) {
    // Drawn before the comparison, so the generator moves on once per country whatever the scores
    // are. Drawing only on ties would change every later random number.
    const double r = g.rng.Draw();
    const float score = ai.ScoreTable[i];
    if (score > best || (score == best && r < chance)) {
      ai.BestCountry = i;
      best = score;
    }
  }
  const double r2 = g.rng.Draw();
  if (r2 < 0.5 && player >= 1 && player <= kNumSlots &&
      g.state.Players[player].PlayerPersonality == kClyde) {
    // Clyde takes the best of what scores below the best; equal seconds keep the earlier one.
    float second = kNeverChoose;
    for (int i = 1; i <= n; ++i) {
      const float score = ai.ScoreTable[i];
      if (score != best && score > second) {
        ai.BestCountry = i;
        second = score;
      }
    }
    // When all scores equal the best there is no second: BestCountry stays the first pass's
    // choice, but BestScore becomes kNeverChoose.
    best = second;
  }
  ai.BestScore = best;
}

}  // namespace tumbra
