/*
 * Adds up a score for each of the player's countries and puts the turn's reinforcements on the
 * highest. AIReinforce works in passes over one shared score table: threats from rivals, then
 * targets within reach, then two passes that overwrite the sums of ports without rivals and of
 * full countries. Both adding passes weigh the strengths against R, the bonus troops times the
 * countries held, to judge what the reinforcement would change. The overwriting passes must stay
 * after the adding ones.
 */
#include "ai/ai_reinforce.h"

#include "ai/computer_moves.h"
#include "rules/move.h"

#include "ai/pacing.h"
#include "ai/personality.h"
#include "ai/relations.h"
#include "ai/scores.h"
#include "base/country_type.h"
#include "rules/combat.h"
#include "rules/game_core.h"
#include "rules/strength.h"

namespace tumbra {

void AIReinforce(GameCore& g, int player, std::int16_t phase) {
  if (player < 1 || player > kNumSlots) return;
  LoadPersonality(g, player);
  if (g.state.AppState != kAppPlaying) return;
  const ParamSet& p = g.ai.ActiveParams;
  const Map& m = *g.map;
  const int n = m.NumberOfCountries();
  const double h = HQDanger(g, player);
  const double R =
      static_cast<double>(g.state.Settings.BonusTroops) * g.state.Players[player].PlayerCountries;
  ClearScores(g);

  // Threats against each own country.
  for (int x = 1; x <= n; ++x) {
    g.platform.DoEvents();
    if (g.state.AppState != kAppPlaying) return;
    if (m.Owner(x) != player) {
      SetScore(g, x, kNeverChoose);
      continue;
    }
    if (HasHQBit(m.CountryType(x))) AddScore(g, x, h);
    for (int j = 1; j <= kNumSlots; ++j) {
      if (j == player) continue;
      StrengthCalculation(g, j, x);
      const double A = g.state.Strength.AttackStrength, D = g.state.Strength.DefendStrength;
      if (!(D < A)) continue;
      // With R = 6, D = 4 and A = 10, q is 10 / 20 = 0.5, and R just covers the gap of 6, so the
      // covered weight applies.
      const double q = (R + D) / (R + D + A);
      AddScore(g, x, (R >= A - D ? p[ReinforceThreatCovered] : p[ReinforceThreatUncovered]) * q);
    }
  }

  // Targets each own country reaches, over land or from its port across water.
  const RelatedCountries related = MakeRelatedCountries(g);
  for (int x = 1; x <= n; ++x) {
    if (m.Owner(x) != player) continue;
    g.platform.DoEvents();
    if (g.state.AppState != kAppPlaying) return;
    const bool port = HasPortBit(m.CountryType(x));
    for (std::int32_t i = related.start[x]; i < related.start[x + 1]; ++i) {
      const std::int32_t y = related.entries[i].country;
      const int relation = related.entries[i].relation;
      if (m.Owner(y) == player || (relation == kRelationWater && !port)) continue;
      StrengthCalculation(g, player, y);
      const double A = g.state.Strength.AttackStrength, D = g.state.Strength.DefendStrength;
      if (A == 0) continue;
      if (A > D) {
        AddScore(g, x, p[ReinforceTargetBeatable]);
        continue;
      }
      // With A = 5 and D = 8, R = 4 gives 9 / 17 and a near target, as 9 > 8; R = 2 gives 7 / 15
      // and a far one.
      const double ratio = (R + A) / (R + A + D);
      if (R + A > D) {
        AddScore(g, x, p[ReinforceTargetNear] * ratio);
        continue;
      }
      AddScore(g, x, p[ReinforceTargetFar] * ratio);
      if (HasHQBit(m.CountryType(y)) && m.Owner(y) != 0) {
        const double bonus = p[ReinforceEnemyHQ] + p[ReinforceEnemyHQRatio] * ratio;
        AddScore(g, x, relation == kRelationLand ? bonus : bonus * g.state.NavalFactor);
      }
    }
  }

  // A port whose waters reach no other player's country is worth no more than 1.
  for (int x = 1; x <= n; ++x) {
    if (m.Owner(x) != player || !HasPortBit(m.CountryType(x))) continue;
    int others = 0;
    for (std::int32_t i = related.start[x]; i < related.start[x + 1]; ++i) {
      if (related.entries[i].relation != kRelationWater) continue;
      // Unoccupied countries, owner 0, do not count here, whereas ScoreAction counts those with
      // troops when it rates a new port.
      const int owner = m.Owner(related.entries[i].country);
      if (owner > 0 && owner != player) ++others;
    }
    if (others == 0) SetScore(g, x, 1.0);
  }

  // A full country takes no more.
  for (int x = 1; x <= n; ++x)
    if (m.Owner(x) == player && m.TroopCount(x) >= kTroopCap) SetScore(g, x, kNeverChoose);

  // Full countries were marked last so that the flat 1 given to a port could not make one eligible
  // again.
  PickBestCountry(g, player);
  WaitForExplosions(g);
  if (g.state.AppState != kAppPlaying) return;
  // A score of exactly 0 still reinforces, so a country with neither threats nor targets can be
  // picked; AIAttack asks for more than 0.
  if (g.ai.BestScore >= 0)
    PlayComputerMove(g, Reinforcement(player, g.ai.BestCountry));
  else
    PlayComputerMove(g, PassMove(player, phase));
}

void PerformReinforcement(GameCore& g, std::int32_t country, int player) {
  ReplayMove(g, Reinforcement(player, country));
}

}  // namespace tumbra
