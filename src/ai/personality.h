// Computer personalities: six built-in parameter sets and six read from the Custom files in the
// program folder, and the names the Players dialog lists.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rules/ai_state.h"

namespace tumbra {

struct GameCore;
struct GameState;

// The parameter numbers, as they weigh the decisions.
enum Param : int {
  TieBreakChance = 1,
  GrudgeWeight,
  HQOwnTroops,
  HQWater,
  HQNeutralNeighbor,
  HQNeutralNeighborTroops,
  HQOuterNeutralTroops,
  HQOccupiedNeighbor,
  HQEdgeDistance,
  HQDangerWeight,
  ReinforceThreatUncovered,
  ReinforceThreatCovered,
  ReinforceTargetFar,
  ReinforceTargetNear,
  ReinforceEnemyHQ,
  ReinforceEnemyHQRatio,
  ReinforceTargetBeatable,
  AnnexTroops,
  AnnexBonus,
  AnnexUnsafeTroops,
  AnnexNeighborHQ,
  AnnexNeighborTroops,
  PortNaval,
  PortTroops,
  AttackBase,
  AttackDefenceRatio,
  AttackWin,
  AttackWinRatio,
  AttackEmpty,
  AttackHQ,
  GrudgeVictim,
  GrudgeAttacker,
  GrudgeBystander,
  MoveEnemyHQ,
  MoveEnemyHQRatio,
  MoveConquered,
  MoveThreat,
  MoveTargetRatio,
  MoveTargetBeatable,
  MoveHQSource,
  MoveHQShare,
  MoveNeighborhood,
};

enum PersonalityValue : int {
  kStonewall = 1,
  kBully = 2,
  kMoose = 3,
  kAhab = 4,
  kParanoid = 5,
  kClyde = 6,
  kFirstCustom = 7,
  kLastCustom = 12,
};

// Index 1..12; entry 0 is empty.
const std::array<std::string, 13>& PersonalityNames();

// The built-in set of personality 1..6.
const ParamSet& BuiltInParams(int personality);

// Every slot starts as Stonewall, before the settings file may say otherwise.
void InitPersonalities(GameState& state);

// ActiveParams := Stonewall's set.
void SetDefaultPersonality(GameCore& g);
// ActiveParams := the set of the player's personality; player 0 (a slot that is not a computer
// player) gets the default set.
void LoadPersonality(GameCore& g, int player);

// "<program folder>CustomN.AI" for N = 1..6.
std::string CustomFilePath(const GameCore& g, int n);

}  // namespace tumbra
