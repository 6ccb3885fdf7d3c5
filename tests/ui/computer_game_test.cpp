// A human at this computer against five computer players, each with its own personality, in
// the real window: the computers take their turns from the game loop, driven tick by tick, and
// the game runs to its winner, with the panels agreeing with the map whenever the human is to
// move.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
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

  // The game-over window names the winner; its buttons show the tables, and its big button
  // ends the game once the question about the unsaved map is answered.
  QDialog* over = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == "Game Over")
      over = d;
  ASSERT_NE(over, nullptr);
  const QString name = QString::fromStdString(s.Players[winner].PlayerName);
  QLabel* banner = over->findChildren<QLabel*>().front();
  EXPECT_EQ(banner->text(), name + " wins!");
  const Rgb fill = s.ColorTable[s.Players[winner].PlayerColor].fill;
  EXPECT_EQ(banner->palette().color(banner->backgroundRole()), QColor(fill.r, fill.g, fill.b))
      << "the winner's name stands on its colour";
  QPushButton* close = nullptr;
  QPushButton* hiScores = nullptr;
  QPushButton* stats = nullptr;
  for (QPushButton* b : over->findChildren<QPushButton*>()) {
    if (b->isDefault()) close = b;
    if (b->text() == "View Hi Scores") hiScores = b;
    if (b->text() == "View Statistics") stats = b;
  }
  ASSERT_NE(close, nullptr);
  ASSERT_NE(hiScores, nullptr);
  ASSERT_NE(stats, nullptr);
  QString statsTitle;
  QTimer::singleShot(0, [&statsTitle] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      statsTitle = d->windowTitle();
      d->accept();
    }
  });
  QTest::mouseClick(stats, Qt::LeftButton);
  EXPECT_EQ(statsTitle, "Game Statistics");
  QString shown;
  QTimer::singleShot(0, [&shown, name] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      shown = d->windowTitle();
      for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text() == name) shown += "+winner";
      d->accept();
    }
  });
  QTest::mouseClick(hiScores, Qt::LeftButton);
  EXPECT_TRUE(shown.startsWith("Hi Scores"));
  EXPECT_TRUE(shown.endsWith("+winner")) << "the winner entered the new map's list";
  QString question;
  QTimer::singleShot(0, [&question] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      question = box->windowTitle();
      box->button(QMessageBox::No)->click();
    }
  });
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_EQ(question, "Map Not Saved");
  EXPECT_EQ(s.AppState, kAppRebuildTitle);
  Tick();
  EXPECT_EQ(s.AppState, kAppTitle);
  EXPECT_TRUE(window.ActionFor(MenuCommand::NewGameNewMap)->isEnabled());
  EXPECT_FALSE(window.ActionFor(MenuCommand::NewGameSameMap)->isEnabled());
}

}  // namespace
}  // namespace tumbra
