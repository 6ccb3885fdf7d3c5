/*
 * Fills the score list and inserts winners, keeping it in descending order, which the insertion
 * search relies on.
 */
#include "rules/hi_scores.h"

#include <utility>

#include "base/random.h"
#include "rules/game_state.h"

namespace tumbra {

void ClearHiScores(HiScoreList& list, Random& rng) {
  static constexpr const char* kNames[kNumHiScores] = {"Quill", "Nibbet", "Dufla", "Tovo",
                                                      "Wimber", "Pelko", "Jib", "Sorra",
                                                      "Mirl", "Fallory"};
  std::array<int, kNumHiScores + 1> perm{};
  for (int k = 1; k <= kNumHiScores; ++k) perm[k] = k;
  // Swaps only reorder perm, so each name still appears exactly once.
  for (int swap = 0; swap < 20; ++swap) {
    int a = 0, b = 0;
    do {
      a = Int(rng.Draw() * kNumHiScores) + 1;
      b = Int(rng.Draw() * kNumHiScores) + 1;
    } while (a == b);
    std::swap(perm[a], perm[b]);
  }
  for (int k = 1; k <= kNumHiScores; ++k) {
    HiScoreEntry& e = list[k];
    e.HiScoreName = kNames[perm[k] - 1];
    // k = 3 gives 71 plus 0..8; the bands never overlap, so the list starts sorted.
    e.HiScoreValue = 100 - 10 * k + 1 + Int(9 * rng.Draw());
    e.HiScoreColor = 0;
  }
}

void AddPlayerToHighScoreList(HiScoreList& list, const Player& winner, float score) {
  for (int k = 1; k <= kNumHiScores; ++k) {
    // The unrounded score is compared: 85.4 beats 85 but is stored as 85.
    if (!(static_cast<double>(score) > list[k].HiScoreValue)) continue;
    // Working from k downwards instead would copy entry k into every place below.
    for (int i = kNumHiScores; i > k; --i) list[i] = list[i - 1];
    list[k] = {winner.PlayerName, Nearest(score), winner.PlayerColor};
    return;
  }
}

}  // namespace tumbra
