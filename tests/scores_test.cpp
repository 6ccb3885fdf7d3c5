// Scores and ranks from the statistics and the map, the hi-score list a winner enters, and the
// figures kept at the end of every round.
#include <gtest/gtest.h>

#include <vector>

#include "app/game.h"
#include "platform/scripted_platform.h"
#include "rules/hi_scores.h"
#include "rules/scores.h"
#include "rules/turn_engine.h"

namespace tumbra {
namespace {

// A game of `active` players (slots 1..active) on a map of `countries` countries, all neutral.
struct Board {
  GameState state;
  Statistics stats;
  Map map;
  // The dimensions are set before the countries are laid out. EXPECT is used because the ASSERT
  // macros return from the function and cannot stand in a constructor.
  Board(int active, int countries) {
    for (int p = 1; p <= kNumSlots; ++p)
      state.Players[p].PlayerKind = p <= active ? kKindComputer : kKindInactive;
    map.SetDimensions(10, 10);
    EXPECT_TRUE(map.RedimensionStuff(countries, Map::kFirstWaterCode));
  }
  // Countries first..last go to `player` with `troops` each.
  void Give(int first, int last, int player, std::int32_t troops) {
    for (int c = first; c <= last; ++c) {
      map.Owner(c) = static_cast<std::int16_t>(player);
      map.TroopCount(c) = troops;
    }
  }
  // Computed afresh on each call, so changes made to the board between calls are seen.
  ScoreSheet Scores() const { return ComputeScores(state, stats, map); }
};

TEST(ScoresTest, TheWorkedExampleOfThreePlayersScores565) {
  // Player 1 made 6 of 10 attacks, took 3 of 4 countries, killed 40 of 50 troops, owns 20 of 40
  // occupied countries with 300 of 600 troops and defeated one HQ.
  Board b(3, 45);
  b.stats.StatAttacked[1][2] = 6;
  b.stats.StatAttacked[2][1] = 4;
  b.stats.StatOvertaken[1][3] = 3;
  b.stats.StatOvertaken[3][1] = 1;
  b.stats.StatKilled[1][2] = 40;
  b.stats.StatKilled[2][1] = 10;
  b.stats.StatDefeated[1][2] = 1;
  b.Give(1, 20, 1, 15);   // 300 troops
  b.Give(21, 30, 2, 20);  // 200
  b.Give(31, 40, 3, 10);  // 100; countries 41..45 stay neutral
  const ScoreSheet s = b.Scores();
  // Shares count up to 100 each: attacks 60, countries taken 75, kills 80, land 50 and troops 50.
  // The defeated HQ adds 500 / 2 = 250, which makes 565. Land is measured against the 40 occupied
  // countries, not all 45.
  EXPECT_EQ(s.score[1], 565.0f);
  EXPECT_EQ(s.countries[1], 20);
  EXPECT_EQ(s.troops[1], 300);
  // Player 2: 40 + 0 + 20 + 25 + 33.3 = 118; player 3: 0 + 25 + 0 + 25 + 16.7 = 66.
  EXPECT_EQ(s.score[2], 118.0f);
  EXPECT_EQ(s.score[3], 66.0f);
  // A slot without a player gets -1, which keeps it below even a player who scored 0.
  EXPECT_EQ(s.score[4], -1.0f);
  EXPECT_EQ((std::vector<int>{s.rank[1], s.rank[2], s.rank[3]}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(s.rank[4], 4) << "inactive slots rank below every player and share their rank";
  EXPECT_EQ(s.rank[6], 4);
}

TEST(ScoresTest, EqualScoresShareTheBetterRankAndTheNextSkips) {
  Board b(4, 10);
  b.Give(1, 3, 1, 10);
  b.Give(4, 6, 2, 10);
  b.Give(7, 8, 3, 10);
  b.Give(9, 9, 4, 1);
  const ScoreSheet s = b.Scores();
  EXPECT_EQ(s.score[1], s.score[2]);
  // Two players share rank 1, so the next one is third: a rank is one more than the number of
  // better scores.
  EXPECT_EQ((std::vector<int>{s.rank[1], s.rank[2], s.rank[3], s.rank[4]}),
            (std::vector<int>{1, 1, 3, 4}));
}

TEST(ScoresTest, BonusesForDefeatedHQsAndResignationsFollowTheNumberOfPlayers) {
  struct Case {
    int active;
    int defeats, resignations;
    float expected;  // on top of an even share of nothing: no attacks, no countries
  };
  // A defeated HQ is worth 500 divided by the number of opponents, and a resignation a third of
  // that. With only two players the resignation counts in full, hence 500 + 500. The fraction is
  // dropped after adding up: 333.33 + 55.56 = 388.89 gives 388.
  const Case cases[] = {
      {3, 1, 0, 250.0f},  // 500 / 2
      {6, 1, 0, 100.0f},  // 500 / 5
      {4, 0, 1, 55.0f},   // 500 / 3 / 3 = 55.6, whole
      {4, 2, 1, 388.0f},  // 333.33 + 55.6
      {2, 1, 1, 1000.0f},
  };
  for (const Case& c : cases) {
    Board b(c.active, 4);
    // Victims fill the slots from 2 upwards, defeats first, marked 1, then resignations, marked
    // -1. For two defeats and one resignation, slots 2 and 3 hold 1 and slot 4 holds -1.
    for (int v = 2; v < 2 + c.defeats; ++v) b.stats.StatDefeated[1][v] = 1;
    for (int v = 2 + c.defeats; v < 2 + c.defeats + c.resignations; ++v)
      b.stats.StatDefeated[1][v] = -1;
    EXPECT_EQ(b.Scores().score[1], c.expected) << c.active << " players";
  }
}

TEST(ScoresTest, APlayerOutOfTheGameKeepsWhatItDidAndWhatStayedLoyal) {
  Board b(3, 6);
  // A country count of -1 marks a player who is out of the game.
  b.state.Players[3].PlayerCountries = -1;
  b.stats.StatAttacked[3][1] = 1;
  b.Give(1, 4, 1, 5);
  b.Give(5, 5, 3, 5);  // a loyal country of a fallen player
  const ScoreSheet s = b.Scores();
  // The only attack gives 100, one of five occupied countries 20, and 5 of 25 troops another 20.
  EXPECT_EQ(s.score[3], static_cast<float>(100 + 20 + 20));
  EXPECT_EQ(s.countries[3], 1);
}

TEST(ScoresTest, CalculateScoresStoresTheSheetAndCountsThePlayers) {
  ScriptedPlatform platform;
  Game g(platform, 1);
  Board b(3, 4);
  g.state = b.state;
  *g.map = b.map;
  // Set to a wrong value first, so the 3 expected below can only come from the call.
  g.state.NumActivePlayers = 0;
  g.map->Owner(1) = 2;
  g.map->TroopCount(1) = 7;
  CalculateScores(g);
  EXPECT_EQ(g.state.NumActivePlayers, 3);
  EXPECT_EQ(g.stats.StatCountries[2], 1);
  EXPECT_EQ(g.stats.StatTroops[2], 7);
  // Player 2 owns the only occupied country and all troops on occupied land, so both shares are
  // 100.
  EXPECT_EQ(g.stats.PlayerScore[2], 200.0f);
  EXPECT_EQ(g.stats.PlayerRank[2], 1);
  EXPECT_EQ(g.stats.PlayerScore[5], -1.0f);
}

TEST(ScoresTest, TheEndOfEveryRoundIsKeptInTheHistory) {
  ScriptedPlatform platform;
  Game g(platform, 1);
  Board b(2, 3);
  g.state = b.state;
  *g.map = b.map;
  g.map->Owner(2) = 1;
  g.map->TroopCount(2) = 40;
  g.state.AppState = kAppPlaying;
  // Slots 3 to 6 have no player but still take their place in the order, so the first NextTurn
  // ends slot 5 and the second ends slot 6 and with it the round.
  g.state.Turn = 5;
  NextTurn(g);
  EXPECT_TRUE(g.stats.History.empty()) << "a round ends after slot 6";
  NextTurn(g);
  ASSERT_EQ(g.stats.History.size(), 1u);
  // Refers to an entry inside the history, so it must not be read once ResetAllStats has emptied
  // the list.
  const RoundFigures& r = g.stats.History[0];
  EXPECT_EQ(r.Round, 1);
  EXPECT_EQ(r.Countries[1], 1);
  EXPECT_EQ(r.Troops[1], 40);
  EXPECT_EQ(r.Score[1], 200.0f);
  EXPECT_EQ(r.Score[3], -1.0f);
  ResetAllStats(g.stats);
  EXPECT_TRUE(g.stats.History.empty()) << "a new game starts a new history";
}

// Only the top score varies. The others fall in tens from 85 at place 2 to 5 at place 10, so a
// test score's place is easy to work out.
HiScoreList Builtin(std::int32_t first) {
  HiScoreList list{};
  list[1] = {"Quill", first, 0};
  for (int k = 2; k <= kNumHiScores; ++k) list[k] = {"Mirl", 100 - 10 * k + 5, 0};
  return list;
}

TEST(HiScoreEntryTest, AWinnerEntersAboveTheFirstScoreItBeats) {
  Player winner;
  winner.PlayerName = "Ann";
  winner.PlayerColor = 5;
  struct Case {
    std::int32_t first;
    float score;
    int place;  // 0: not entered
  };
  // A score must beat an entry to go above it: 95 takes first place from 94 but comes second to an
  // equal 95. Likewise 5.0 does not displace the last entry of 5, while 5.6 does and is stored as
  // 6.
  const Case cases[] = {{94, 95.0f, 1}, {95, 95.0f, 2}, {99, 95.0f, 2}, {99, 4.0f, 0},
                        {99, 5.0f, 0},  {99, 5.6f, 10}};
  for (const Case& c : cases) {
    HiScoreList list = Builtin(c.first);
    const HiScoreList before = list;
    AddPlayerToHighScoreList(list, winner, c.score);
    if (c.place == 0) {
      EXPECT_EQ(list, before) << c.score;
      continue;
    }
    EXPECT_EQ(list[c.place], (HiScoreEntry{"Ann", Nearest(c.score), 5})) << c.score;
    for (int k = 1; k < c.place; ++k) EXPECT_EQ(list[k], before[k]);
    // Everything below the new entry moves down one place, and the old last entry drops off the
    // list.
    for (int k = c.place + 1; k <= kNumHiScores; ++k) EXPECT_EQ(list[k], before[k - 1]);
  }
}

}  // namespace
}  // namespace tumbra
