// The Game Statistics window as a player opens it from the menu during a game: its frames and
// cells as the model says, every cell in sight, and the chart's choice of figure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "app/commands.h"
#include "ui/round_chart.h"
#include "window_fixture.h"

namespace tumbra::testing {
namespace {

// Slot 4 (Di) comes out of these settings inactive while the other five play, which gives the
// grids an empty slot and the chart a missing line.
constexpr const char* kSettings =
    "Resolution=1\r\nCountrySize=150\r\nHQSelect=2\r\nSound=2\r\nAISpeed=1\r\n"
    "Player1=Ana,1,2,1\r\nPlayer2=Bo,3,2,1\r\nPlayer3=Cy,5,2,2\r\nPlayer4=Di,9,0,3\r\n"
    "Player5=Ed,7,2,4\r\nPlayer6=Fa,4,2,5\r\n";

// Each test writes figures straight into the game, opens the window and reads the Qt widgets back.
// The figures must be in place before the opening, because an open window keeps what it read then.
class StatisticsWindowUiTest : public WindowFixture {
 protected:
  void SetUp() override {
    StartWith(kSettings);
    // Taken over before the game starts, so that its timers wait for Tick, which no test here
    // calls. Turns played meanwhile could change the figures being compared.
    DriveTimersByHand();
    window.ActionFor(MenuCommand::NewGameNewMap)->trigger();
    ASSERT_EQ(game.state.AppState, kAppPlaying);
  }

  // Searches afresh on each call and returns null when no such dialog is visible, so it also
  // proves a closing. Two visible copies fail the test, but the last one found is still returned.
  QDialog* Shown() {
    QDialog* found = nullptr;
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QDialog*>(w);
      if (d && d->isVisible() && d->windowTitle() == "Game Statistics") {
        found = d;
        ++count;
      }
    }
    EXPECT_LE(count, 1) << "one copy";
    return found;
  }

  // PlayerColor is an index into ColorTable, not a colour, so the lookup goes from slot to table
  // entry to RGB.
  QColor Fill(int slot) const {
    const Rgb c = game.state.ColorTable[static_cast<std::size_t>(game.state.Players[slot].PlayerColor)].fill;
    return QColor(c.r, c.g, c.b);
  }
};

TEST_F(StatisticsWindowUiTest, TheMenuOpensTheGridsAsTheModelFillsThem) {
  ASSERT_EQ(game.state.Players[4].PlayerKind, kKindInactive);
  game.stats.StatAttacked[1][2] = 5;
  game.stats.StatKilled[3][5] = 120;
  // Asked for twice on purpose: Shown then checks that the second request left no second window.
  OnMenuCommand(game, MenuCommand::Statistics);
  OnMenuCommand(game, MenuCommand::Statistics);
  QDialog* d = Shown();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->isModal()) << "the game goes on underneath";
  QApplication::processEvents();

  QStringList frames;
  // The positions below index the frames in this same child order: 0 to 2 are the left column, 3
  // starts the right one.
  for (QGroupBox* g : d->findChildren<QGroupBox*>()) frames << g->title();
  EXPECT_EQ(frames, (QStringList{"Countries Attacked", "Countries Overtaken", "Troops Killed",
                                 "HQs Defeated", "Totals", "Rankings"}));
  // Left column above right: the third left frame sits beside the right ones.
  const auto groups = d->findChildren<QGroupBox*>();
  EXPECT_LT(groups[0]->x(), groups[3]->x());
  EXPECT_EQ(groups[0]->x(), groups[2]->x());
  EXPECT_GT(groups[2]->y(), groups[1]->y());

  auto* attacked = d->findChild<QTableWidget*>("FGattacked");
  auto* killed = d->findChild<QTableWidget*>("FGkilled");
  auto* totals = d->findChild<QTableWidget*>("FGtotals");
  ASSERT_TRUE(attacked && killed && totals);
  // The row is the acting player and the column the one acted on, so StatAttacked[1][2] stands at
  // (1, 2). Swapped indices would put the 5 at (2, 1), which must be blank.
  EXPECT_EQ(attacked->item(1, 2)->text(), "5");
  EXPECT_EQ(attacked->item(2, 1)->text(), "");
  EXPECT_EQ(killed->item(3, 5)->text(), "120");
  EXPECT_EQ(attacked->item(1, 0)->text(), "Ana");
  EXPECT_EQ(attacked->item(1, 0)->background().color(), Fill(1));
  EXPECT_EQ(attacked->item(0, 3)->background().color(), Fill(3));
  // The plain window colour marks cells without a pairing: a player against himself, and the
  // column of an inactive slot.
  const QColor windowBack(212, 208, 200);
  EXPECT_EQ(attacked->item(2, 2)->background().color(), windowBack);
  EXPECT_EQ(attacked->item(1, 4)->background().color(), windowBack) << "slot 4 is empty";
  EXPECT_EQ(totals->item(0, 1)->text(), "Countries");
  EXPECT_EQ(totals->item(1, 1)->text().toInt(), game.stats.StatCountries[1])
      << "scored when it opened";

  // A scroll bar maximum of 0 means that no part of the grid lies outside its view.
  for (QTableWidget* t : d->findChildren<QTableWidget*>()) {
    EXPECT_EQ(t->verticalScrollBar()->maximum(), 0) << t->objectName().toStdString();
    EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0) << t->objectName().toStdString();
    EXPECT_TRUE(t->selectedItems().isEmpty());
  }

  QPushButton* ok = nullptr;
  for (QPushButton* b : d->findChildren<QPushButton*>())
    if (b->text() == "OK") ok = b;
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(Shown(), nullptr) << "OK closes it";
}

// A window left open from the menu shows the game as it was when it opened. Opened again (as
// the game-over window's "View Statistics" does, modally) it reads the game as it is now.
TEST_F(StatisticsWindowUiTest, OpenedAgainItShowsTheGameAsItIsNow) {
  game.stats.StatAttacked[1][2] = 5;
  OnMenuCommand(game, MenuCommand::Statistics);
  QDialog* early = Shown();
  ASSERT_NE(early, nullptr);
  ASSERT_EQ(early->findChild<QTableWidget*>("FGattacked")->item(1, 2)->text(), "5");

  // Ana takes Bo's HQ with a last attack; Bo is out.
  game.stats.StatAttacked[1][2] = 6;
  game.stats.StatDefeated[1][2] = 1;
  game.state.Players[2].PlayerCountries = -1;
  // The modal ShowWindow returns only after the dialog has closed, so the texts and colours are
  // copied out here while it is open and checked afterwards.
  struct Seen {
    bool shown = false;
    int copies = 0;
    QString attacked, defeated;
    QColor outFigures;
  } seen;
  // Queued before the opening, this runs inside the dialog's own event loop. If no modal dialog is
  // active, `shown` stays false.
  QTimer::singleShot(0, [this, &seen] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d == nullptr) return;
    seen.shown = true;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* other = qobject_cast<QDialog*>(w);
          other && other->isVisible() && other->windowTitle() == "Game Statistics")
        ++seen.copies;
    auto* attacked = d->findChild<QTableWidget*>("FGattacked");
    auto* defeated = d->findChild<QTableWidget*>("FGdefeated");
    if (attacked && defeated) {
      seen.attacked = attacked->item(1, 2)->text();
      seen.defeated = defeated->item(1, 2)->text();
      seen.outFigures = attacked->item(2, 1)->foreground().color();
    }
    // Ends the modal loop, so that ShowWindow returns and the checks can run.
    d->accept();
  });
  platform.ShowWindow(WindowId::Statistics, true);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.copies, 1) << "the old window is gone";
  EXPECT_EQ(seen.attacked, "6");
  EXPECT_EQ(seen.defeated, "X");
  EXPECT_EQ(seen.outFigures, QColor(128, 128, 128)) << "Bo is out: his figures are gray";
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(StatisticsWindowUiTest, TheChartPageSwitchesBetweenFigures) {
  for (int round = 1; round <= 2; ++round) {
    RoundFigures r;
    r.Round = round;
    // The formulas give each figure its own values, so a wrong figure or round shows up: in round
    // 2, slot 1 has 3 countries and 12 troops, and slot 2 has a score of 200.
    for (int p = 1; p <= kNumSlots; ++p) {
      r.Countries[p] = p + round;
      r.Troops[p] = 10 * p + round;
      r.Score[p] = p == 4 ? -1.0f : 100.0f * p;
    }
    game.stats.History.push_back(r);
  }
  OnMenuCommand(game, MenuCommand::Statistics);
  QDialog* d = Shown();
  ASSERT_NE(d, nullptr);
  auto* tabs = d->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "Tables");
  EXPECT_EQ(tabs->tabText(1), "Over the Game");
  tabs->setCurrentIndex(1);
  auto* figure = d->findChild<QComboBox*>();
  // The chart has no meta-object of its own, so it is found by its name.
  auto* chart = static_cast<RoundChart*>(d->findChild<QWidget*>("RoundChart"));
  ASSERT_TRUE(figure && chart);
  EXPECT_EQ(chart->Model().title, "Countries");
  // Series are packed, not numbered by slot: slot 1 is series[0] and slot 2 is series[1].
  ASSERT_EQ(chart->Model().series.size(), 5u) << "slot 4 has no line";
  // The model is read with no events run in between, so the chart must change during
  // setCurrentIndex itself.
  figure->setCurrentIndex(figure->findText("Troops"));
  EXPECT_EQ(chart->Model().title, "Troops");
  EXPECT_EQ(chart->Model().series[0].points.back().value, 12);
  figure->setCurrentIndex(figure->findText("Score"));
  EXPECT_EQ(chart->Model().series[1].points.back().value, 200);
  // The page paints without trouble and shows the paper, not the window's grey.
  const QImage picture = chart->grab().toImage();
  EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::white));
  d->close();
}

}  // namespace
}  // namespace tumbra::testing
