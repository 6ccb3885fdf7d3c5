// Two humans at this computer play a generated map to its winner with real clicks, choosing
// their moves as a plain player would; after every click the panels and the commentary must
// agree with the map.
#include <gtest/gtest.h>

#include "plain_player.h"

namespace tumbra {
namespace {

constexpr const char* kSettings =
    "Resolution=1\r\nCountrySize=150\r\nLandPct=70\r\nInitTroopPl=3\r\nInitTroopCt=1\r\n"
    "BonusTroops=3\r\nHQSelect=1\r\n1stTurn=1\r\nEvents=1\r\nSound=2\r\nConquer=2\r\n"
    "Player1=Ana,1,1,1\r\nPlayer2=Bo,3,1,1\r\nPlayer3=Cy,5,0,1\r\nPlayer4=Di,9,0,1\r\n"
    "Player5=Ed,7,0,1\r\nPlayer6=Fa,4,0,1\r\n";

using GeneratedMapGameTest = testing::PlainPlayerFixture;

TEST_F(GeneratedMapGameTest, PlaysToItsWinnerWithTheMouseAlone) {
  StartWith(kSettings);
  DriveTimersByHand();
  window.ActionFor(MenuCommand::NewGameNewMap)->trigger();
  ASSERT_EQ(game.state.AppState, kAppPlaying);
  ASSERT_GE(N(), 4);
  const GameState& s = game.state;

  int clicks = 0;
  while (s.AppState == kAppPlaying && s.TurnCounter < 200 && clicks < 3000) {
    // The game loop passes empty slots and players who are out on to the next human, one
    // per tick, and ends the game once one is left.
    auto humanToMove = [&s] {
      return (s.Turn == 1 || s.Turn == 2) && s.Players[s.Turn].PlayerCountries >= 0;
    };
    for (int i = 0; i < 300 && !humanToMove() && s.AppState == kAppPlaying; ++i) Tick();
    if (s.AppState != kAppPlaying) break;
    ASSERT_TRUE(humanToMove()) << "the turn stays with slot " << s.Turn;
    const int p = s.Turn;
    ++clicks;
    PlayOneStep();
    ExpectScreenMatchesMap();
    if (::testing::Test::HasFailure()) return;
    // A human's click is refused only for a reason shown on the error line; none of these
    // clicks should be.
    EXPECT_EQ(Text(ControlId::Oopsie), QString()) << "player " << p << " phase " << s.Phase;
    // The game timer runs on between two clicks; its tick ends the game once one is left.
    Tick();
  }
  for (int i = 0; i < 500 && s.AppState == kAppPlaying; ++i) Tick();
  ASSERT_EQ(s.AppState, kAppWindowHolds) << "no winner after " << s.TurnCounter << " rounds";
  const int winner = s.Players[1].PlayerCountries > 0 ? 1 : 2;
  EXPECT_EQ(Text(ControlId::Commentary),
            QString::fromStdString(s.Players[winner].PlayerName) + " has won the game!");
  ExpectScreenMatchesMap();
}

}  // namespace
}  // namespace tumbra
