// The working state of the computer player's decision in progress: the parameter set in force,
// the score of every country and the last choice made from them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tumbra {

constexpr int kNumParams = 42;
// Parameters numbered 1..42; entry 0 is unused.
using ParamSet = std::array<double, kNumParams + 1>;

// A score that marks a country that must not be chosen.
constexpr float kNeverChoose = -999999.0f;

struct AIState {
  // The set of the player deciding now; it stays in force after the decision (a replayed remote
  // attack reads it for the grudges).
  ParamSet ActiveParams{};
  // One score per country 1..N; entry 0 is unused.
  std::vector<float> ScoreTable;
  // The last PickBestCountry. BestCountry is not reset between decisions.
  std::int32_t BestCountry = 0;
  float BestScore = 0.0f;
  // The country the last computer attack hit this turn; 0 for none.
  std::int32_t LastAttackTarget = 0;
};

}  // namespace tumbra
