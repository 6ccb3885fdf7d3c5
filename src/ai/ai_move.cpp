#include "ai/ai_move.h"

#include "ai/computer_moves.h"
#include "rules/move.h"

#include <algorithm>
#include <cmath>

#include "ai/pacing.h"
#include "ai/personality.h"
#include "ai/relations.h"
#include "ai/scores.h"
#include "base/country_type.h"
#include "rules/combat.h"
#include "rules/game_core.h"
#include "base/random.h"
#include "rules/strength.h"

namespace tumbra {

namespace {

// x links to y: land neighbours, or on one body of water while x has a port.
bool Links(const Map& m, std::int32_t x, int relation) {
  return relation == kRelationLand || (relation == kRelationWater && HasPortBit(m.CountryType(x)));
}

// Sum over the six slots of a_j / (a_j + D) against the country; 6 when a denominator is 0.
double Threat(GameCore& g, std::int32_t country) {
  double sum = 0.0;
  bool zero = false;
  for (int j = 1; j <= kNumSlots; ++j) {
    StrengthCalculation(g, j, country);
    const double a = g.state.Strength.AttackStrength, d = g.state.Strength.DefendStrength;
    if (a + d == 0)
      zero = true;
    else
      sum += a / (a + d);
  }
  return zero ? 6.0 : sum;
}

// Scores of the destinations; false when the game was left meanwhile.
bool ScoreDestinations(GameCore& g, int player, double h, const RelatedCountries& related) {
  const Map& m = *g.map;
  const ParamSet& p = g.ai.ActiveParams;
  const GameState& s = g.state;
  const int n = m.NumberOfCountries();
  auto mine = [&](std::int32_t c) { return m.Owner(c) == player && m.TroopCount(c) < kTroopCap; };

  // Threats to x and around it.
  for (int x = 1; x <= n; ++x) {
    g.platform.DoEvents();
    if (s.AppState != kAppPlaying) return false;
    if (!mine(x)) continue;
    if (HasHQBit(m.CountryType(x))) AddScore(g, x, h);
    for (int j = 1; j <= kNumSlots; ++j) {
      if (j == player) continue;
      StrengthCalculation(g, j, x);
      const double A = s.Strength.AttackStrength, D = s.Strength.DefendStrength;
      if (D < A)
        AddScore(g, x, p[MoveThreat] * D / (D + A));
      else
        SetScore(g, x, 1.0);
    }
    for (std::int32_t k = related.start[x]; k < related.start[x + 1]; ++k) {
      if (!Links(m, x, related.entries[k].relation)) continue;
      const std::int32_t y = related.entries[k].country;
      if (HasHQBit(m.CountryType(y))) AddScore(g, x, p[MoveNeighborhood] * h);
      for (int i = 1; i <= kNumSlots; ++i) {
        if (i == player) continue;
        StrengthCalculation(g, i, y);
        const double A = s.Strength.AttackStrength, D = s.Strength.DefendStrength;
        if (D < A)
          AddScore(g, x, p[MoveNeighborhood] * p[MoveThreat] * D / (D + A));
        else
          AddScore(g, x, 1.0);
      }
    }
  }

  // Targets x reaches.
  for (int x = 1; x <= n; ++x) {
    g.platform.DoEvents();
    if (s.AppState != kAppPlaying) return false;
    if (!mine(x)) continue;
    for (std::int32_t k = related.start[x]; k < related.start[x + 1]; ++k) {
      const int relation = related.entries[k].relation;
      const std::int32_t y = related.entries[k].country;
      if (!Links(m, x, relation) || m.Owner(y) == player) continue;
      StrengthCalculation(g, player, y);
      const double A = s.Strength.AttackStrength, D = s.Strength.DefendStrength;
      if (D < A)
        AddScore(g, x, p[MoveTargetBeatable]);
      else if (A + D > 0)
        AddScore(g, x, p[MoveTargetRatio] * A / (A + D));
      if (!HasHQBit(m.CountryType(y))) continue;
      if (relation == kRelationLand && A + D >= 1)
        AddScore(g, x, p[MoveEnemyHQ] + p[MoveEnemyHQRatio] * A / (A + D));
      else if (relation == kRelationWater)
        AddScore(g, x, p[MoveEnemyHQ] + s.NavalFactor * p[MoveEnemyHQRatio] * A / (A + D));
    }
  }

  // The country taken this turn wants troops.
  const std::int32_t taken = g.ai.LastAttackTarget;
  if (taken >= 1 && taken <= n && m.Owner(taken) == player) AddScore(g, taken, p[MoveConquered]);

  // Only a country some own country can send troops to. Relations are symmetric (neighbours
  // touch each other; water is shared both ways), so the list of x serves for "y links to x".
  for (int x = 1; x <= n; ++x) {
    g.platform.DoEvents();
    if (s.AppState != kAppPlaying) return false;
    if (!mine(x)) {
      SetScore(g, x, kNeverChoose);
      continue;
    }
    int sources = 0, hqs = 0;
    for (std::int32_t k = related.start[x]; k < related.start[x + 1]; ++k) {
      const std::int32_t y = related.entries[k].country;
      if (m.Owner(y) != player || m.TroopCount(y) < 1 || !Links(m, y, related.entries[k].relation))
        continue;
      ++sources;
      if (HasHQBit(m.CountryType(y))) ++hqs;
    }
    if (sources == 0)
      SetScore(g, x, kNeverChoose);
    else if (sources == 1 && hqs == 1)
      AddScore(g, x, p[MoveHQSource]);
  }
  return true;
}

// Scores of the sources that reach the destination; false when the game was left meanwhile.
bool ScoreSources(GameCore& g, int player, std::int32_t destination, const RelatedCountries& related) {
  const Map& m = *g.map;
  const ParamSet& p = g.ai.ActiveParams;
  const GameState& s = g.state;
  ClearScores(g);
  std::vector<std::int32_t> candidates;
  for (std::int32_t k = related.start[destination]; k < related.start[destination + 1]; ++k) {
    const std::int32_t x = related.entries[k].country;
    if (m.Owner(x) == player && m.TroopCount(x) >= 1 && Links(m, x, related.entries[k].relation))
      candidates.push_back(x);
  }
  for (std::int32_t x : candidates) {
    g.platform.DoEvents();
    if (s.AppState != kAppPlaying) return false;
    for (int j = 1; j <= kNumSlots; ++j) {
      if (j == player) continue;
      StrengthCalculation(g, j, x);
      const double A = s.Strength.AttackStrength, D = s.Strength.DefendStrength;
      AddScore(g, x, p[MoveThreat] * D / (D + A));
    }
  }
  for (std::int32_t x : candidates)
    if (HasHQBit(m.CountryType(x))) AddScore(g, x, p[MoveHQSource]);
  return true;
}

void Pass(GameCore& g, int player, std::int16_t phase) { PlayComputerMove(g, PassMove(player, phase)); }

}  // namespace

double MoveAmount(double td, double ts, std::int32_t sourceTroops, std::int32_t destinationTroops,
                  bool sourceIsHQ, double hqShare) {
  double r = td + ts == 0 ? 1.0 : td / (td + ts);
  if (!std::isfinite(r)) r = 1.0;
  double amount = r < 0.5 ? 0.0 : (r - 0.5) * 2 * sourceTroops;
  if (amount + destinationTroops > kTroopCap)
    amount = static_cast<double>(kTroopCap) - destinationTroops;
  if (sourceIsHQ) {
    const double share = amount * hqShare;
    if (std::isfinite(share)) amount = share;
  }
  // A custom share above 1 or below 0 must neither make troops nor overfill the destination.
  const std::int32_t most =
      std::clamp(std::min(sourceTroops, kTroopCap - destinationTroops), 0, kTroopCap);
  return std::clamp(amount, 0.0, static_cast<double>(most));
}

void AIMove(GameCore& g, int player, std::int16_t phase) {
  if (player < 1 || player > kNumSlots) return;
  LoadPersonality(g, player);
  if (g.state.AppState != kAppPlaying) return;
  ClearScores(g);
  g.state.MovingCount = 0;
  const double h = HQDanger(g, player);
  WaitForExplosions(g);
  if (g.state.AppState != kAppPlaying) return;

  const RelatedCountries related = MakeRelatedCountries(g);
  if (!ScoreDestinations(g, player, h, related)) return;
  PickBestCountry(g, player);
  if (g.ai.BestScore <= 0) return Pass(g, player, phase);
  const std::int32_t destination = g.ai.BestCountry;

  if (!ScoreSources(g, player, destination, related)) return;
  PickBestCountry(g, player);
  if (g.ai.BestScore <= 0) return Pass(g, player, phase);
  const std::int32_t source = g.ai.BestCountry;

  const Map& m = *g.map;
  const double td = Threat(g, destination), ts = Threat(g, source);
  const double amount = MoveAmount(td, ts, m.TroopCount(source), m.TroopCount(destination),
                                   HasHQBit(m.CountryType(source)), g.ai.ActiveParams[MoveHQShare]);
  if (amount >= 1 && source != destination) {
    // Moose never moves troops; the move is given up as a pass of the destination phase,
    // without a sound.
    if (g.state.Players[player].PlayerPersonality == kMoose) {
      PlayComputerMove(g, PassMove(player, kPhaseMoveDestination));
      return;
    }
    PlayComputerMove(g, TroopMove(player, phase, source, destination, Int(amount)));
    return;
  }
  Pass(g, player, phase);
}

void PerformTroopMove(GameCore& g, std::int32_t source, std::int32_t destination, double amount,
                      int player) {
  const Map& m = *g.map;
  const int n = m.NumberOfCountries();
  if (source < 1 || source > n || destination < 1 || destination > n) return;
  // Troops are moved, never made: no more than the source holds or the destination can take.
  const std::int32_t room = std::max(0, kTroopCap - m.TroopCount(destination));
  const double most = std::min(m.TroopCount(source), room);
  const std::int32_t troops = std::isfinite(amount) ? Int(std::clamp(amount, 0.0, most)) : 0;
  ReplayMove(g, TroopMove(player, GetPhase(g), source, destination, troops));
}

}  // namespace tumbra
