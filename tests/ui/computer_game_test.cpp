// A human at this computer against five computer players, each with its own personality, in
// the real window: the computers take their turns from the game loop, driven tick by tick, and
// the game runs to its winner, with the panels agreeing with the map whenever the human is to
// move.
#include <gtest/gtest.h>

#include <string>

#include "plain_player.h"

namespace tumbra {
namespace {

constexpr const char* kSettings =
    "Resolution=1\r\nCountrySize=150\r\nLandPct=70\r\nInitTroopPl=3\r\nInitTroopCt=2\r\n"
    "BonusTroops=3\r\nHQSelect=1\r\n1stTurn=7\r\nEvents=1\r\nSound=2\r\nConquer=2\r\n"
    "AISpeed=1\r\nAnimSpeed=1\r\n"
    "Player1=Ana,1,1,1\r\nPlayer2=Bo,3,2,1\r\nPlayer3=Cy,5,2,2\r\nPlayer4=Di,9,2,3\r\n"
    "Player5=Ed,7,2,4\r\nPlayer6=Fa,4,2,5\r\n";

using ComputerGameTest = testing::PlainPlayerFixture;

TEST_F(ComputerGameTest, FiveComputersPlayTheirTurnsToAWinner) {
  StartWith(kSettings);
  DriveTimersByHand();
  window.ActionFor(MenuCommand::NewGameNewMap)->trigger();
  ASSERT_EQ(game.state.AppState, kAppPlaying);
  const GameState& s = game.state;
  int humanSteps = 0;
  std::int32_t lastRound = -1;
  int stepsThisRound = 0;
  while (s.AppState == kAppPlaying) {
    // The round counter must keep moving: a round is six turns of a few ticks or clicks each.
    if (s.TurnCounter != lastRound) {
      lastRound = s.TurnCounter;
      stepsThisRound = 0;
    }
    ASSERT_LT(++stepsThisRound, 1000)
        << "stuck in round " << s.TurnCounter << " with slot " << s.Turn;
    ASSERT_LT(s.TurnCounter, 300) << "no winner";
    const Player& ana = s.Players[1];
    if (s.Turn == 1 && ana.PlayerCountries >= 0 && !s.StartingGame) {
      ++humanSteps;
      PlayOneStep();
      ExpectScreenMatchesMap();
      if (::testing::Test::HasFailure()) return;
    }
    // The timers run on between two clicks of the human as well.
    Tick();
  }
  ASSERT_EQ(s.AppState, kAppWindowHolds);
  int winner = 0;
  for (int p = 1; p <= kNumSlots; ++p)
    if (s.Players[p].PlayerCountries > 0) winner = winner == 0 ? p : -1;
  ASSERT_GT(winner, 0);
  EXPECT_EQ(Text(ControlId::Commentary),
            QString::fromStdString(s.Players[winner].PlayerName) + " has won the game!");
  EXPECT_GT(humanSteps, 0);
  ExpectScreenMatchesMap();
}

}  // namespace
}  // namespace tumbra
