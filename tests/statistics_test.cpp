/*
 * Checks the tallies kept per ordered pair of player slots, where the first index acts and the
 * second suffers. Attacks, overtakings, kills and defeats each have a table of their own,
 * resigning writes -1 down a column of the defeats, and a reset brings the figures back to zero.
 * Slots outside 1 to kNumSlots must leave the tables untouched.
 */
#include <gtest/gtest.h>

#include "rules/statistics.h"

namespace tumbra {
namespace {

TEST(StatisticsTest, UpdatesCountPerOrderedPairAndResetClearsAll) {
  Statistics s;
  UpdateAttackedStats(s, 2, 5);
  UpdateAttackedStats(s, 2, 5);
  UpdateAttackedStats(s, 5, 2);
  UpdateOvertakenStats(s, 2, 5);
  // Troops add up by amount while the other tables count by one: 30 + 12 = 42.
  UpdateKilledStats(s, 2, 5, 30);
  UpdateKilledStats(s, 2, 5, 12);
  UpdateDefeatedStats(s, 2, 5);
  EXPECT_EQ(s.StatAttacked[2][5], 2);
  EXPECT_EQ(s.StatAttacked[5][2], 1);
  EXPECT_EQ(s.StatOvertaken[2][5], 1);
  EXPECT_EQ(s.StatKilled[2][5], 42);
  EXPECT_EQ(s.StatDefeated[2][5], 1);
  EXPECT_EQ(s.StatDefeated[5][2], 0);
  s.PlayerScore[3] = 7.5f;
  ResetAllStats(s);
  EXPECT_EQ(s.StatAttacked[2][5], 0);
  EXPECT_EQ(s.StatKilled[2][5], 0);
  EXPECT_EQ(s.StatDefeated[2][5], 0);
  EXPECT_EQ(s.PlayerScore[3], 0.0f);
}

TEST(StatisticsTest, ResignationMarksTheColumnButNotTheDiagonal) {
  Statistics s;
  UpdateResignedStats(s, 4);
  for (int a = 1; a <= kNumSlots; ++a) EXPECT_EQ(s.StatDefeated[a][4], a == 4 ? 0 : -1) << a;
  UpdateDefeatedStats(s, 3, 3);
  EXPECT_EQ(s.StatDefeated[3][3], 0);
}

TEST(StatisticsTest, NeutralAndOutOfRangeSlotsChangeNothing) {
  Statistics s;
  // 0 is the neutral slot and 7 the first one past the six players.
  for (int bad : {0, -1, 7, 1000}) {
    UpdateAttackedStats(s, bad, 1);
    UpdateAttackedStats(s, 1, bad);
    UpdateKilledStats(s, 1, bad, 5);
    UpdateOvertakenStats(s, bad, bad);
    UpdateDefeatedStats(s, bad, 2);
    UpdateResignedStats(s, bad);
  }
  // Starts at 0 so that the neutral row and column are checked as well.
  for (int a = 0; a <= kNumSlots; ++a) {
    for (int v = 0; v <= kNumSlots; ++v) {
      EXPECT_EQ(s.StatAttacked[a][v], 0);
      EXPECT_EQ(s.StatKilled[a][v], 0);
      EXPECT_EQ(s.StatOvertaken[a][v], 0);
      EXPECT_EQ(s.StatDefeated[a][v], 0);
    }
  }
}

}  // namespace
}  // namespace tumbra
