#include "ai/personality.h"

#include "ai/custom_personality.h"
#include "rules/game_core.h"

namespace tumbra {

namespace {

// One column per built-in personality, rows in parameter order 1..42.
//                 Stonewall  Bully   Moose   Ahab    Paranoid  Clyde
constexpr double kColumns[kNumParams][6] = {
    {0.2, 0.5, 0.1, 0.7, 0.001, 0.2},      // 1 TieBreakChance
    {15, 40, 10, 21, 1, 15},               // 2 GrudgeWeight
    {3, 4, 3, 3, 2, 3},                    // 3 HQOwnTroops
    {-5, -2, -10, 15, -15, -5},            // 4 HQWater
    {1, 5, -3, -2, -2, 1},                 // 5 HQNeutralNeighbor
    {1, 1.5, 1, 0.5, 0.6, 1},              // 6 HQNeutralNeighborTroops
    {0.3, 0.5, 0.1, 0.1, 0.2, 0.3},        // 7 HQOuterNeutralTroops
    {-10, -2, -11, -10, -40, -10},         // 8 HQOccupiedNeighbor
    {-0.1, -0.1, -0.2, -0.3, -0.8, -0.1},  // 9 HQEdgeDistance
    {500, 100, 700, 900, 1600, 500},       // 10 HQDangerWeight
    {50, 30, 80, 50, 300, 50},             // 11 ReinforceThreatUncovered
    {200, 50, 150, 200, 350, 200},         // 12 ReinforceThreatCovered
    {250, 550, 50, 300, 50, 250},          // 13 ReinforceTargetFar
    {300, 800, 150, 350, 100, 300},        // 14 ReinforceTargetNear
    {2100, 4100, 1100, 1800, 1500, 2100},  // 15 ReinforceEnemyHQ
    {1500, 3500, 800, 1200, 1100, 1500},   // 16 ReinforceEnemyHQRatio
    {50, 500, 50, 300, 600, 50},           // 17 ReinforceTargetBeatable
    {1, 2, 3, 2, 2, 1},                    // 18 AnnexTroops
    {10, 10, 12, 10, 10, 10},              // 19 AnnexBonus
    {2, 3, 1, 2, 2, 2},                    // 20 AnnexUnsafeTroops
    {47, 330, 21, 63, 10, 47},             // 21 AnnexNeighborHQ
    {0.8, 0.8, 0.9, 1, 1, 0.8},            // 22 AnnexNeighborTroops
    {10, 8, 10, 79, 5, 10},                // 23 PortNaval
    {1, 1, 1, 4, 2, 1},                    // 24 PortTroops
    {200, 600, 200, 200, 200, 200},        // 25 AttackBase
    {1000, 2000, 800, 1000, 800, 1000},    // 26 AttackDefenceRatio
    {10, 1000, 10, 10, 10, 10},            // 27 AttackWin
    {1, 1000, 1, 1, 1, 1},                 // 28 AttackWinRatio
    {9, 1000, 13, 30, 30, 9},              // 29 AttackEmpty
    {900, 2900, 1100, 800, 500, 900},      // 30 AttackHQ
    {11, 50, 9, 21, 3, 11},                // 31 GrudgeVictim
    {-3, -2, -7, -8, -3, -3},              // 32 GrudgeAttacker
    {-7, -5, -9, -1, -3, -7},              // 33 GrudgeBystander
    {10000, 15000, 0, 8000, 1000, 10000},  // 34 MoveEnemyHQ
    {4000, 7000, 0, 3000, 500, 4000},      // 35 MoveEnemyHQRatio
    {1500, 3700, 0, 0, 0, 1500},           // 36 MoveConquered
    {1100, 300, 0, 2500, 6000, 1100},      // 37 MoveThreat
    {3800, 7800, 0, 2500, 1500, 3800},     // 38 MoveTargetRatio
    {500, 3500, 0, 500, 500, 500},         // 39 MoveTargetBeatable
    {-100, 0, 0, -700, -900, -100},        // 40 MoveHQSource
    {0.2, 1, 0, 0.5, 0, 1},                // 41 MoveHQShare
    {0.75, 0.3, 0, 0.6, 1, 0.75},          // 42 MoveNeighborhood
};

std::array<ParamSet, 7> MakeBuiltIns() {
  std::array<ParamSet, 7> sets{};
  for (int p = 1; p <= 6; ++p)
    for (int k = 1; k <= kNumParams; ++k) sets[p][k] = kColumns[k - 1][p - 1];
  return sets;
}

}  // namespace

const std::array<std::string, 13>& PersonalityNames() {
  static const std::array<std::string, 13> names = {
      "",         "Stonewall", "Bully",    "Moose",    "Ahab",     "Paranoid", "Clyde",
      "Custom 1", "Custom 2",  "Custom 3", "Custom 4", "Custom 5", "Custom 6"};
  return names;
}

const ParamSet& BuiltInParams(int personality) {
  static const std::array<ParamSet, 7> sets = MakeBuiltIns();
  if (personality < kStonewall || personality > kClyde) personality = kStonewall;
  return sets[personality];
}

void InitPersonalities(GameState& state) {
  for (int slot = 1; slot <= kNumSlots; ++slot) state.Players[slot].PlayerPersonality = 1;
}

void SetDefaultPersonality(GameCore& g) { g.ai.ActiveParams = BuiltInParams(kStonewall); }

std::string CustomFilePath(const GameCore& g, int n) {
  return g.state.PlayerFolder() + "Custom" + std::to_string(n) + ".AI";
}

void LoadPersonality(GameCore& g, int player) {
  if (player < 1 || player > kNumSlots) return SetDefaultPersonality(g);
  const int personality = g.state.Players[player].PlayerPersonality;
  if (personality >= kBully && personality <= kClyde) {
    g.ai.ActiveParams = BuiltInParams(personality);
    return;
  }
  if (personality >= kFirstCustom && personality <= kLastCustom) {
    // Read afresh each time, so an edited file counts from the next decision on.
    if (!ReadCustomPersonality(CustomFilePath(g, personality - 6), g.ai.ActiveParams))
      SetDefaultPersonality(g);
    return;
  }
  // Stonewall, and any number outside the list (a settings file may hold anything).
  SetDefaultPersonality(g);
}

}  // namespace tumbra
