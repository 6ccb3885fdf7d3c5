/*
 * Turns the battle statistics and the map into a score and a rank for each player. ComputeScores
 * builds a fresh sheet without changing the game; CalculateScores stores it as the current
 * standing, while RecordRound only adds it to the history. A score is the sum of five percentage
 * shares, plus bonuses for opponents defeated or resigned.
 */
#include "rules/scores.h"

#include <array>
#include <utility>

#include "base/random.h"
#include "map/map.h"
#include "rules/game_core.h"

namespace tumbra {

namespace {

std::int32_t Sum(const std::array<std::int32_t, kNumSlots + 1>& row) {
  std::int32_t total = 0;
  for (int v = 1; v <= kNumSlots; ++v) total += row[v];
  return total;
}

int CountActive(const GameState& s) {
  int n = 0;
  for (int p = 1; p <= kNumSlots; ++p) n += s.Players[p].PlayerKind != kKindInactive;
  return n;
}

// Equal scores keep slot order; a score equal to the one above shares its rank.
void Rank(ScoreSheet& sheet) {
  std::array<int, kNumSlots + 1> order{};
  std::array<std::int32_t, kNumSlots + 1> value{};
  for (int p = 1; p <= kNumSlots; ++p) {
    order[p] = p;
    value[p] = Nearest(sheet.score[p]);
  }
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int k = 1; k < kNumSlots; ++k) {
      // The strict comparison keeps equal scores in slot order and also lets the loop end;
      // swapping equals would go on for ever.
      if (value[order[k]] < value[order[k + 1]]) {
        std::swap(order[k], order[k + 1]);
        swapped = true;
      }
    }
  }
  for (int k = 1; k <= kNumSlots; ++k) sheet.rank[order[k]] = static_cast<std::int16_t>(k);
  // Going downwards carries a shared rank through a longer tie. Scores of 300, 200, 200 and 100
  // get ranks 1, 2, 2 and 4.
  for (int k = 2; k <= kNumSlots; ++k)
    if (value[order[k]] == value[order[k - 1]]) sheet.rank[order[k]] = sheet.rank[order[k - 1]];
}

}  // namespace

ScoreSheet ComputeScores(const GameState& s, const Statistics& stats, const Map& map) {
  ScoreSheet sheet;
  std::array<std::int32_t, kNumSlots + 1> attacks{}, overtaken{}, killed{}, defeats{},
      resignations{};
  for (int p = 1; p <= kNumSlots; ++p) {
    attacks[p] = Sum(stats.StatAttacked[p]);
    overtaken[p] = Sum(stats.StatOvertaken[p]);
    killed[p] = Sum(stats.StatKilled[p]);
    for (int v = 1; v <= kNumSlots; ++v) {
      // In this table 1 stands for a defeat and -1 for a resignation, and the two earn different
      // bonuses.
      defeats[p] += stats.StatDefeated[p][v] == 1;
      resignations[p] += stats.StatDefeated[p][v] == -1;
    }
  }
  for (int c = 1; c <= map.NumberOfCountries(); ++c) {
    const int owner = map.Owner(c);
    if (owner < 1 || owner > kNumSlots) continue;  // neutral countries count for nobody
    ++sheet.countries[owner];
    sheet.troops[owner] += map.TroopCount(c);
  }
  const double totals[5] = {static_cast<double>(Sum(attacks)), static_cast<double>(Sum(overtaken)),
                            static_cast<double>(Sum(killed)),
                            static_cast<double>(Sum(sheet.countries)),
                            static_cast<double>(Sum(sheet.troops))};
  const int active = CountActive(s);
  for (int p = 1; p <= kNumSlots; ++p) {
    if (s.Players[p].PlayerKind == kKindInactive) {
      // A score of -1 sorts an unused slot below an active player who has 0.
      sheet.score[p] = -1.0f;
      continue;
    }
    // Each share is worked in double and added in single precision.
    const double counts[5] = {static_cast<double>(attacks[p]), static_cast<double>(overtaken[p]),
                              static_cast<double>(killed[p]),
                              static_cast<double>(sheet.countries[p]),
                              static_cast<double>(sheet.troops[p])};
    float sum = 0.0f;
    for (int i = 0; i < 5; ++i)
      if (totals[i] != 0) sum = static_cast<float>(sum + 100.0 * counts[i] / totals[i]);
    // A game has at least two players; one alone would divide by zero, and earns no bonus.
    const float f = active > 1 ? static_cast<float>(500.0 / (active - 1)) : 0.0f;
    const double others = active > 1 ? active - 1 : 1;
    double score = Int(static_cast<double>(f) * defeats[p] + sum);
    // With four active players a defeat is worth 500 / 3, about 166.67, and a resignation a third
    // of that, about 55.56. Shares of 200 and one defeat give 366, and one resignation then gives
    // 421. The fraction is cut off at both steps, so merging them could change a score.
    score = Int(static_cast<double>(f) / others * resignations[p] + score);
    sheet.score[p] = static_cast<float>(score);
  }
  Rank(sheet);
  return sheet;
}

void CalculateScores(GameCore& g) {
  // CheckRandomEvent compares a rank with this count to find the last player, so it is renewed
  // together with the ranks.
  g.state.NumActivePlayers = static_cast<std::int16_t>(CountActive(g.state));
  const ScoreSheet sheet = ComputeScores(g.state, g.stats, *g.map);
  g.stats.StatCountries = sheet.countries;
  g.stats.StatTroops = sheet.troops;
  g.stats.PlayerScore = sheet.score;
  g.stats.PlayerRank = sheet.rank;
}

void RecordRound(GameCore& g) {
  const ScoreSheet sheet = ComputeScores(g.state, g.stats, *g.map);
  g.stats.History.push_back({g.state.TurnCounter, sheet.countries, sheet.troops, sheet.score});
}

}  // namespace tumbra
