// The "Game Log" window during a game of computers: opened from the Game menu, one copy, the
// log's lines in their players' colours, new lines added while it is open, closed by a new game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <string>

#include "app/commands.h"
#include "app/windows.h"
#include "rules/game_log.h"
#include "ui/game_log_window.h"
#include "window_fixture.h"

namespace tumbra::testing {
namespace {

constexpr const char* kSettings =
    "Resolution=1\r\nCountrySize=150\r\nLandPct=70\r\nHQSelect=2\r\nEvents=1\r\nSound=2\r\n"
    "AISpeed=1\r\nAnimSpeed=1\r\n"
    "Player1=Ana,1,2,1\r\nPlayer2=Bo,3,2,2\r\nPlayer3=Cy,5,2,4\r\nPlayer4=Di,9,0,3\r\n"
    "Player5=Ed,7,0,4\r\nPlayer6=Fa,4,0,5\r\n";

class GameLogWindowTest : public WindowFixture {
 protected:
  QDialog* Shown() {
    QDialog* found = nullptr;
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == "Game Log") {
        found = d;
        ++count;
      }
    EXPECT_LE(count, 1) << "one copy";
    return found;
  }

  void ExpectListShowsTheLog(const QListWidget& list) {
    ASSERT_EQ(list.count(), static_cast<int>(game.log.size()));
    for (int i = 0; i < list.count(); ++i) {
      const LogEntry& e = game.log[static_cast<std::size_t>(i)];
      const QListWidgetItem* item = list.item(i);
      // The round it happened in, counted from 1.
      EXPECT_EQ(item->text().toStdString(),
                "round " + std::to_string(e.round + 1) + ": " + e.text);
      const ColorEntry& c = game.state.ColorTable[game.state.Players[e.player].PlayerColor];
      EXPECT_EQ(item->background().color(), QColor(c.fill.r, c.fill.g, c.fill.b)) << i;
      EXPECT_EQ(item->foreground().color(), QColor(c.text.r, c.text.g, c.text.b)) << i;
    }
  }
};

TEST_F(GameLogWindowTest, OpensDuringAGameShowsTheLogAndFollowsIt) {
  StartWith(kSettings);
  DriveTimersByHand();
  EXPECT_FALSE(window.ActionFor(MenuCommand::GameLog)->isEnabled()) << "no game yet";
  window.ActionFor(MenuCommand::NewGameNewMap)->trigger();
  ASSERT_EQ(game.state.AppState, kAppPlaying);
  ASSERT_TRUE(window.ActionFor(MenuCommand::GameLog)->isEnabled());
  for (int tick = 0; tick < 50000 && game.log.size() < 2 && game.state.AppState == kAppPlaying;
       ++tick)
    Tick();
  ASSERT_GE(game.log.size(), 2u) << "the computers took countries from each other";

  window.ActionFor(MenuCommand::GameLog)->trigger();
  window.ActionFor(MenuCommand::GameLog)->trigger();
  QDialog* d = Shown();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->isModal()) << "the game goes on under it";
  auto* list = d->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  ExpectListShowsTheLog(*list);

  // The line logged next joins at the bottom.
  AddToLog(game, LogKind::Conquest, 2, "Bo takes Hill from Cy.");
  auto* log = dynamic_cast<GameLogWindow*>(d);
  ASSERT_NE(log, nullptr);
  log->Refresh();
  ExpectListShowsTheLog(*list);
  EXPECT_EQ(list->item(list->count() - 1)->text().toStdString(),
            "round " + std::to_string(game.state.TurnCounter + 1) + ": Bo takes Hill from Cy.");

  // Every new game and the title screen begin by closing the other windows; this one too.
  UnloadAllWindows(game);
  EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
}  // namespace tumbra::testing
