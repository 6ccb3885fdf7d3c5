// Every dialog a player opens fits the smallest screen the game allows, 640 x 480, whole: its
// frame on the screen and every caption, button and grid inside it, with nothing cut off. The
// players carry the longest names allowed, as wide as letters make them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include "app/commands.h"
#include "app/game_log_window.h"
#include "rules/game_log.h"
#include "window_fixture.h"

namespace tumbra::testing {
namespace {

constexpr const char* kWideNames =
    "CountrySize=150\r\nHQSelect=2\r\nSound=2\r\nAISpeed=1\r\n"
    "Player1=WMWMWMWMW1,1,1,1\r\nPlayer2=WMWMWMWMW2,3,2,1\r\nPlayer3=WMWMWMWMW3,5,2,2\r\n"
    "Player4=WMWMWMWMW4,9,2,3\r\nPlayer5=WMWMWMWMW5,7,2,4\r\nPlayer6=WMWMWMWMW6,4,2,5\r\n";

class DialogSizesTest : public WindowFixture {
 protected:
  void SetUp() override { StartWith(kWideNames); }

  QDialog* Shown(const QString& caption) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == caption)
        return d;
    return nullptr;
  }

  // The dialog's frame fits 640 x 480, and each control inside it shows whole: inside every
  // widget that holds it (a scroll area's view included) and as wide as its text asks.
  static void ExpectWhole(QDialog* d) {
    // Drawn once as the screen shows it, so that every control has its style's size.
    d->grab();
    QTest::qWait(1);
    const QRect frame = d->frameGeometry();
    EXPECT_LE(frame.width(), 640) << "frame " << frame.width() << " x " << frame.height();
    EXPECT_LE(frame.height(), 480) << "frame " << frame.width() << " x " << frame.height();
    for (QWidget* w : d->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(d)) continue;
      const bool text = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w);
      if (!text && !qobject_cast<QTableWidget*>(w)) continue;
      const QString what = w->metaObject()->className() + QStringLiteral(" ") +
                           (qobject_cast<QAbstractButton*>(w)
                                ? qobject_cast<QAbstractButton*>(w)->text()
                                : qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                           : w->objectName());
      if (text && !(qobject_cast<QLabel*>(w) && qobject_cast<QLabel*>(w)->wordWrap())) {
        EXPECT_GE(w->width(), w->sizeHint().width()) << what.toStdString();
      }
      // Every row and column of a grid inside its view.
      if (auto* table = qobject_cast<QTableWidget*>(w)) {
        int rows = 0, cols = 0;
        for (int r = 0; r < table->rowCount(); ++r) rows += table->rowHeight(r);
        for (int c = 0; c < table->columnCount(); ++c) cols += table->columnWidth(c);
        EXPECT_LE(rows, table->viewport()->height()) << what.toStdString();
        EXPECT_LE(cols, table->viewport()->width()) << what.toStdString();
      }
      for (QWidget* in = w->parentWidget(); in && in != d->parentWidget();
           in = in->parentWidget()) {
        const QRect at(w->mapTo(in, QPoint(0, 0)), w->size());
        EXPECT_TRUE(in->rect().contains(at))
            << what.toStdString() << " is cut off by a " << in->metaObject()->className();
        if (in == d) break;
      }
    }
  }
};

TEST_F(DialogSizesTest, TheSetUpDialogsFitTheSmallestScreen) {
  const struct {
    MenuCommand command;
    const char* caption;
  } dialogs[] = {{MenuCommand::Players, "Player Selection"},
                 {MenuCommand::Terraform, "Terraform"},
                 {MenuCommand::GameSettings, "Game Settings"},
                 {MenuCommand::GraphicsOptions, "Graphics Options"}};
  for (const auto& c : dialogs) {
    SCOPED_TRACE(c.caption);
    OnMenuCommand(game, c.command);
    QDialog* d = Shown(QString::fromLatin1(c.caption));
    ASSERT_NE(d, nullptr);
    ExpectWhole(d);
    d->close();
  }
}

TEST_F(DialogSizesTest, TheWindowsOfAGameFitTheSmallestScreen) {
  DriveTimersByHand();
  window.ActionFor(MenuCommand::NewGameNewMap)->trigger();
  ASSERT_EQ(game.state.AppState, kAppPlaying);
  const struct {
    MenuCommand command;
    const char* caption;
  } windows[] = {{MenuCommand::Statistics, "Game Statistics"},
                 {MenuCommand::GameLog, "Game Log"},
                 {MenuCommand::GameSettings, "Game Settings"}};
  for (const auto& c : windows) {
    SCOPED_TRACE(c.caption);
    OnMenuCommand(game, c.command);
    QDialog* d = Shown(QString::fromLatin1(c.caption));
    ASSERT_NE(d, nullptr);
    ExpectWhole(d);
    d->close();
  }
}

// A line longer than the Game Log is wide wraps onto the next lines, all of it inside the view,
// rather than running past its right edge.
TEST_F(DialogSizesTest, ALongLineOfTheGameLogWrapsInsideIt) {
  DriveTimersByHand();
  window.ActionFor(MenuCommand::NewGameNewMap)->trigger();
  ASSERT_EQ(game.state.AppState, kAppPlaying);
  const std::string longLine =
      "WMWMWMWMW1 takes The Isle of Kuklandia from WMWMWMWMW2, and with it the HQ of "
      "WMWMWMWMW2, whose countries become neutral.";
  AddToLog(game, LogKind::HQFalls, 1, longLine);
  AddToLog(game, LogKind::Conquest, 1, "WMWMWMWMW1 takes Odica from WMWMWMWMW3.");
  OnMenuCommand(game, MenuCommand::GameLog);
  QDialog* d = Shown(QStringLiteral("Game Log"));
  ASSERT_NE(d, nullptr);
  d->grab();
  QTest::qWait(1);
  auto* list = d->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->count(), 2);
  const QRect view = list->viewport()->rect();
  const QListWidgetItem* wrapped = list->item(list->count() - 2);
  const QListWidgetItem* single = list->item(list->count() - 1);
  ASSERT_EQ(wrapped->text().toStdString(), GameLogRows(game, game.log.size() - 2).front().text);
  ASSERT_GT(list->fontMetrics().horizontalAdvance(wrapped->text()), view.width())
      << "a line longer than the view";
  const QRect at = list->visualItemRect(wrapped);
  EXPECT_LE(at.right(), view.right()) << "the line runs past the view";
  EXPECT_GE(at.height(), 2 * list->visualItemRect(single).height() - 2) << "wrapped in lines";
}

}  // namespace
}  // namespace tumbra::testing
