/*
 * Rates each country for one computer action, plays the best and adjusts the grudges that attacks
 * leave. AIAttack loads the personality and clears the scores, then asks Reach how the player gets
 * to a country and hands the answer to ScoreAction, which writes into the shared score table.
 * PickBestCountry reduces that table to BestCountry and BestScore, and PlayComputerMove carries
 * out the result. StrengthCalculation reports through the shared g.state.Strength, so its result
 * must be read before the next call. The grudges that UpdatePairFactor stores enter the scores of
 * later attacks.
 */
#include "ai/ai_attack.h"

#include "ai/computer_moves.h"
#include "rules/move.h"

#include <algorithm>
#include <vector>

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

// The bodies of water on which the player holds a port; made once for a whole pass of
// CountryReach.
class Reach {
 public:
  Reach(const Map& m, int player) : m_(m), player_(player), portWater_(m.NumberOfWaters() + 1, 0) {
    for (int c = 1; c <= m.NumberOfCountries(); ++c) {
      if (m.Owner(c) != player || !HasPortBit(m.CountryType(c))) continue;
      for (int k = 1; k <= Map::MaxNeighbors; ++k)
        if (const int w = WaterIndex(m.Neighbors(c, k)); w != 0) portWater_[w] = 1;
    }
  }

  // The neighbour list is read up to its first 0 and the first way in wins, whether by land or
  // from a port.
  std::int16_t Of(GameCore& g, std::int32_t x) const {
    if (m_.Owner(x) == player_) return kReachOwn;
    for (int k = 1; k <= Map::MaxNeighbors; ++k) {
      if (g.state.AppState != kAppPlaying) return kReachNone;
      const std::int32_t e = m_.Neighbors(x, k);
      if (e == 0) return kReachNone;
      if (IsLandValue(e)) {
        if (e >= 1 && e <= m_.NumberOfCountries() && m_.Owner(e) == player_) return kReachOverLand;
        continue;
      }
      // x itself is not the player's, so a port of the player on w is another country.
      if (const int w = WaterIndex(e); w != 0 && portWater_[w]) return kReachFromPort;
    }
    return kReachNone;
  }

 private:
  // 0 stands for no known water, which is why portWater_ has one slot more than there are waters
  // and slot 0 stays unset.
  int WaterIndex(std::int32_t code) const {
    const std::int32_t w = code - kWaterCodeBase;
    return w >= 1 && w < static_cast<std::int32_t>(portWater_.size()) ? w : 0;
  }

  const Map& m_;
  int player_;
  std::vector<char> portWater_;
};

// Port, annex and attack scores of x, reached as r.
void ScoreAction(GameCore& g, int player, std::int32_t x, int r, const RelatedCountries& related) {
  const Map& m = *g.map;
  const ParamSet& p = g.ai.ActiveParams;
  const GameState& s = g.state;
  if (r == kReachNone) {
    SetScore(g, x, kNeverChoose);
    return;
  }
  if (r == kReachOwn) {
    if (HasPortBit(m.CountryType(x)) || !IsCoastal(g, x)) return;
    // A higher Ships setting makes troops count for more: 10 troops weigh 10 / 4 = 2.5 at Ships 1
    // and 10 / 2 = 5 at Ships 3.
    const double ships = 5.0 - s.Settings.Ships;
    AddScore(g, x, s.NavalFactor * p[PortNaval] + p[PortTroops] * m.TroopCount(x) / ships);
    int worth = 0;
    for (std::int32_t i = related.start[x]; i < related.start[x + 1]; ++i) {
      if (related.entries[i].relation != kRelationWater) continue;
      const std::int32_t y = related.entries[i].country;
      const int owner = m.Owner(y);
      if ((owner > 0 && owner != player) || (owner == 0 && m.TroopCount(y) > 0)) ++worth;
    }
    // With nobody to meet across the water the port gets a flat 1, still above 0, so it can be
    // preferred to a pass.
    if (worth == 0) SetScore(g, x, 1.0);
    return;
  }
  const int owner = m.Owner(x);
  if (owner == 0) {
    const double troops = m.TroopCount(x);
    AddScore(g, x, (s.Settings.BonusTroops + 0.1) * p[AnnexBonus] + p[AnnexTroops] * troops);
    StrengthCalculation(g, player, x);
    // Taken before the loop, since each rival's calculation overwrites Strength. With 4 troops and
    // strength 10 the player holds 14; a rival with 5 countries, a bonus of 3 and strength 2
    // brings 3 * 5 + 2 = 17, so the annexation counts as unsafe and its score is replaced.
    const double held = troops + s.Strength.AttackStrength;
    for (int j = 1; j <= kNumSlots; ++j) {
      if (j == player) continue;
      StrengthCalculation(g, j, x);
      const double retake =
          static_cast<double>(s.Settings.BonusTroops) * s.Players[j].PlayerCountries +
          s.Strength.AttackStrength;
      if (held < retake) {
        SetScore(g, x, 1 + p[AnnexUnsafeTroops] * troops);
        break;
      }
    }
    return;
  }
  StrengthCalculation(g, player, x);
  const double A = s.Strength.AttackStrength, D = s.Strength.DefendStrength;
  if (A <= D) {
    SetScore(g, x, kNeverChoose);
    return;
  }
  SetScore(g, x, p[AttackWin] + p[AttackWinRatio] * A / (A + D));
  // For an empty country this replaces the win terms, so it must stand between them and the
  // defence terms added next.
  if (m.TroopCount(x) == 0) SetScore(g, x, 1 + p[AttackEmpty]);
  AddScore(g, x, p[AttackBase] + p[AttackDefenceRatio] * D / (A + D));
  if (HasHQBit(m.CountryType(x))) AddScore(g, x, p[AttackHQ]);
  if (owner >= 1 && owner <= kNumSlots)
    AddScore(g, x, p[GrudgeWeight] * s.PairFactor[player][owner]);
}

}  // namespace

std::int16_t CountryReach(GameCore& g, std::int32_t country, int player) {
  if (country < 1 || country > g.map->NumberOfCountries()) return kReachNone;
  return Reach(*g.map, player).Of(g, country);
}

void AIAttack(GameCore& g, int player, std::int16_t phase) {
  if (player < 1 || player > kNumSlots) return;
  LoadPersonality(g, player);
  if (g.state.AppState != kAppPlaying) return;
  // ApplyShown sets this again only when an attack is carried out; AIMove then adds MoveConquered
  // to that country's score.
  g.ai.LastAttackTarget = 0;
  ClearScores(g);
  const Map& m = *g.map;
  const RelatedCountries related = MakeRelatedCountries(g);
  const Reach reach(m, player);
  for (int x = 1; x <= m.NumberOfCountries(); ++x) {
    g.platform.DoEvents();
    if (g.state.AppState != kAppPlaying) return;
    ScoreAction(g, player, x, reach.Of(g, x), related);
  }
  PickBestCountry(g, player);
  WaitForExplosions(g);
  if (g.state.AppState != kAppPlaying) return;
  if (g.ai.BestScore > 0)
    PlayComputerMove(g, ActionOn(player, g.ai.BestCountry));
  else
    PlayComputerMove(g, PassMove(player, phase));
}

void PerformAttackAction(GameCore& g, std::int32_t country, int player) {
  ReplayMove(g, ActionOn(player, country));
}

void UpdatePairFactor(GameCore& g, int attacker, int victim) {
  if (attacker < 1 || attacker > kNumSlots || victim < 1 || victim > kNumSlots) return;
  auto& pf = g.state.PairFactor;
  const ParamSet& p = g.ai.ActiveParams;
  // Each sum is rounded and kept within 1..100 as it is stored.
  auto add = [&](int a, int v, double weight) {
    // A cell of 98 with a weight of 5 is stored as 100. Clamping before the cast keeps a large
    // weight from overflowing the 16-bit cell.
    const double sum = std::clamp(pf[a][v] + weight, 1.0, 100.0);
    pf[a][v] = static_cast<std::int16_t>(Nearest(sum));
  };
  add(victim, attacker, p[GrudgeVictim]);
  add(attacker, victim, p[GrudgeAttacker]);
  for (int i = 1; i <= kNumSlots; ++i)
    if (i != attacker && i != victim) add(i, attacker, p[GrudgeBystander]);
  // Covers the cells that add did not touch, such as the victim's grudges against bystanders.
  for (int a = 1; a <= kNumSlots; ++a)
    for (int v = 1; v <= kNumSlots; ++v) pf[a][v] = std::clamp<std::int16_t>(pf[a][v], 1, 100);
}

}  // namespace tumbra
