// The score table, the choice of the best country, the relation of two countries and the
// danger to an HQ.
#include <gtest/gtest.h>

#include <limits>

#include "ai/relations.h"
#include "ai/scores.h"
#include "ai_fixture.h"
#include "base/random.h"

namespace tumbra::testing {
namespace {

class AIScores : public AIFixture {
 protected:
  void Scores(std::initializer_list<float> values) {
    game.ai.ScoreTable.assign(1, 0.0f);
    game.ai.ScoreTable.insert(game.ai.ScoreTable.end(), values.begin(), values.end());
  }
  // The Clyde draw of the next PickBestCountry over n countries: below 0.5 takes the second.
  double ClydeDraw(int n) const {
    Random copy = game.rng;
    for (int i = 0; i < n; ++i) copy.Draw();
    return copy.Draw();
  }
};

TEST_F(AIScores, ClearScoresSizesTheTableToTheMap) {
  game.ai.ScoreTable.assign(3, 5.0f);
  ClearScores(game);
  ASSERT_EQ(game.ai.ScoreTable.size(), 9u);
  for (float s : game.ai.ScoreTable) EXPECT_EQ(s, 0.0f);
}

TEST_F(AIScores, EqualScoresGoToTheFirstOrTheLastByTheTieBreakChance) {
  struct Case {
    double chance;
    int expected;
  };
  for (const Case c : {Case{0.0, 1}, Case{1.0, 5}}) {
    Scores({7, 7, 7, 7, 7});
    game.ai.ActiveParams[TieBreakChance] = c.chance;
    PickBestCountry(game, 1);
    EXPECT_EQ(game.ai.BestCountry, c.expected) << c.chance;
    EXPECT_EQ(game.ai.BestScore, 7.0f);
  }
}

TEST_F(AIScores, TheHighestScoreWinsAndTheMarkNeverDoes) {
  game.ai.ActiveParams[TieBreakChance] = 1.0;
  Scores({3, 9.5f, -2, 9.25f});
  PickBestCountry(game, 1);
  EXPECT_EQ(game.ai.BestCountry, 2);
  EXPECT_EQ(game.ai.BestScore, 9.5f);

  // Every country marked: with no tie-breaking the choice of the last decision stays.
  game.ai.ActiveParams[TieBreakChance] = 0.0;
  Scores({kNeverChoose, kNeverChoose, kNeverChoose, kNeverChoose});
  PickBestCountry(game, 1);
  EXPECT_EQ(game.ai.BestCountry, 2);
  EXPECT_EQ(game.ai.BestScore, kNeverChoose);
}

TEST_F(AIScores, ClydeTakesTheSecondBestWhenHisDrawIsBelowAHalf) {
  Personality(2, kClyde);
  game.ai.ActiveParams[TieBreakChance] = 0.0;
  int seconds = 0, firsts = 0;
  for (int round = 0; round < 40; ++round) {
    Scores({5, 9, 7, kNeverChoose, 7, 9});
    const bool second = ClydeDraw(6) < 0.5;
    PickBestCountry(game, 2);
    if (second) {
      ++seconds;
      // 7 is the best below 9; of the two 7s the earlier stays.
      EXPECT_EQ(game.ai.BestCountry, 3);
      EXPECT_EQ(game.ai.BestScore, 7.0f);
    } else {
      ++firsts;
      EXPECT_EQ(game.ai.BestCountry, 2);
      EXPECT_EQ(game.ai.BestScore, 9.0f);
    }
  }
  EXPECT_GT(seconds, 0);
  EXPECT_GT(firsts, 0);
}

TEST_F(AIScores, ClydeWithAllScoresEqualEndsWithTheMarkHalfTheTime) {
  Personality(2, kClyde);
  game.ai.ActiveParams[TieBreakChance] = 0.0;
  for (int round = 0; round < 30; ++round) {
    Scores({4, 4, 4});
    const bool second = ClydeDraw(3) < 0.5;
    PickBestCountry(game, 2);
    EXPECT_EQ(game.ai.BestCountry, 1);
    EXPECT_EQ(game.ai.BestScore, second ? kNeverChoose : 4.0f);
  }
}

TEST_F(AIScores, OthersNeverTakeTheSecondBest) {
  game.ai.ActiveParams[TieBreakChance] = 0.0;
  for (int round = 0; round < 20; ++round) {
    Scores({5, 9, 7});
    PickBestCountry(game, 2);
    EXPECT_EQ(game.ai.BestCountry, 2);
  }
}

TEST_F(AIScores, AFailedStepLeavesTheScore) {
  ClearScores(game);
  SetScore(game, 3, 2.5);
  const double zero = 0.0;
  AddScore(game, 3, 1.0 / zero);
  AddScore(game, 3, zero / zero);
  AddScore(game, 3, 1e300);  // more than a float holds
  EXPECT_EQ(Score(3), 2.5f);
  AddScore(game, 3, 0.1);
  EXPECT_EQ(Score(3), static_cast<float>(2.5 + 0.1));
  AddScore(game, 99, 1.0);  // no such country: nothing
  EXPECT_EQ(game.ai.ScoreTable.size(), 9u);
}

TEST_F(AIScores, CountryRelationOnTheLakeMap) {
  struct Case {
    int a, b, relation;
  };
  const Case cases[] = {
      {1, 1, -1}, {1, 2, 1}, {2, 1, 1}, {1, 4, 1},  // land wins over the lake they share
      {1, 5, 2},  {7, 2, 2}, {4, 5, 2},             // across the lake
      {3, 8, 0},  {1, 3, 0}, {3, 1, 0}, {1, 8, 0},  // 3 and 8 are not on it
      {2, 3, 1},  {5, 8, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountryRelation(game, c.a, c.b), c.relation) << c.a << "," << c.b;
  game.state.AppState = kAppTitle;
  EXPECT_EQ(CountryRelation(game, 1, 2), 0);
}

TEST_F(AIScores, RelatedCountriesAreThoseOfCountryRelationInOrder) {
  const RelatedCountries related = MakeRelatedCountries(game);
  for (int x = 1; x <= 8; ++x) {
    std::vector<std::pair<int, int>> expected, got;
    for (int y = 1; y <= 8; ++y)
      if (const int r = CountryRelation(game, x, y); r > 0) expected.push_back({y, r});
    for (auto i = related.start[x]; i < related.start[x + 1]; ++i)
      got.push_back({related.entries[i].country, related.entries[i].relation});
    EXPECT_EQ(got, expected) << "country " << x;
  }
}

TEST_F(AIScores, HQDangerWeighsEveryEnemyThatReachesTheHQ) {
  // Player 1's HQ 3 (10 troops) is reached by player 2 from 2 (30) and player 3 from 5 (10).
  Hold({{3, 1, 10, kHQ}, {2, 2, 30}, {5, 3, 10}, {8, 1, 0}});
  game.ai.ActiveParams[HQDangerWeight] = 500;
  // 500 x 30/40 + 500 x 10/20 = 375 + 250.
  EXPECT_EQ(HQDanger(game, 1), 625);
  // Out of reach of everyone: no danger.
  Hold({{3, 0, 0}, {2, 0, 0}, {5, 0, 0}, {8, 1, 4, kHQ}, {1, 2, 50}});
  EXPECT_EQ(HQDanger(game, 1), 0);
}

}  // namespace
}  // namespace tumbra::testing
