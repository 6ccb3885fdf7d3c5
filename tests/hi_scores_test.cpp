#include "rules/hi_scores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/random.h"

namespace tumbra {
namespace {

// In the order the list is filled from.
const std::vector<std::string> kMadeUpNames = {"Quill", "Nibbet", "Dufla", "Tovo", "Wimber",
                                               "Pelko", "Jib",    "Sorra", "Mirl", "Fallory"};

// True when the names stand in an even permutation of kMadeUpNames.
bool IsEvenOrder(const std::vector<std::string>& names) {
  std::vector<int> perm;
  for (const std::string& n : names) {
    perm.push_back(static_cast<int>(
        std::find(kMadeUpNames.begin(), kMadeUpNames.end(), n) - kMadeUpNames.begin()));
  }
  int inversions = 0;
  for (std::size_t i = 0; i < perm.size(); ++i) {
    for (std::size_t j = i + 1; j < perm.size(); ++j) inversions += perm[i] > perm[j];
  }
  return inversions % 2 == 0;
}

TEST(HiScoreClear, BandsNamesAndColoursOverManySeeds) {
  constexpr int kSeeds = 300;
  // Every score each place has shown, and every order of names seen.
  std::vector<std::set<std::int32_t>> seen(kNumHiScores + 1);
  std::set<std::vector<std::string>> orders;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    Random rng(seed);
    HiScoreList list{};
    list[3] = HiScoreEntry{"Left over", 5000, 7};  // a previous map's entry must not survive
    ClearHiScores(list, rng);

    std::vector<std::string> names;
    for (int k = 1; k <= kNumHiScores; ++k) {
      const HiScoreEntry& e = list[k];
      EXPECT_GE(e.HiScoreValue, 100 - 10 * k + 1) << "place " << k;
      EXPECT_LE(e.HiScoreValue, 100 - 10 * k + 9) << "place " << k;
      EXPECT_EQ(e.HiScoreColor, 0);
      seen[k].insert(e.HiScoreValue);
      names.push_back(e.HiScoreName);
    }
    orders.insert(names);
    // Twenty swaps of two distinct places: always an even order. A swap of a place with
    // itself, or a different shuffle, shows up as odd orders among the seeds.
    EXPECT_TRUE(IsEvenOrder(names));
    std::vector<std::string> sorted = names;
    std::vector<std::string> want = kMadeUpNames;
    std::sort(sorted.begin(), sorted.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(sorted, want);
  }
  // Each place reaches every score of its band, so none is stuck at one end.
  for (int k = 1; k <= kNumHiScores; ++k) EXPECT_EQ(seen[k].size(), 9u) << "place " << k;
  // Among 1.8 million even orders a few seeds may meet by chance, but not many.
  EXPECT_GT(orders.size(), static_cast<std::size_t>(kSeeds * 9 / 10));
}

}  // namespace
}  // namespace tumbra
