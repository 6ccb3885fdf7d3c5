// Two humans at this computer play with the keyboard alone: the arrow keys move the highlight,
// Enter and Shift+Enter or the context key click, digits go into the number box, and Alt with a
// button's letter presses it. The menus open with their Alt letters.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>

#include "app/keyboard_play.h"
#include "rules/game_start.h"
#include "nine_country_world.h"
#include "window_fixture.h"

namespace tumbra {
namespace {

class KeyboardGameTest : public testing::WindowFixture {
 protected:
  void StartAGame() {
    testing::MakeNineCountryWorld(game);
    StartGame(game);
    window.Sync();
  }

  // A key as the player types it: to the widget with the focus, else to the window.
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget();
    QTest::keyClick(to && to->window() == &window ? to : static_cast<QWidget*>(&window), key,
                    mods);
  }

  // The player looks at the map and presses the arrow toward the country they want, until the
  // highlight is on it.
  void GoTo(int country) {
    const Map& m = *game.map;
    for (int i = 0; i < 12 && game.window.highlight != country; ++i) {
      const int from = game.window.highlight;
      if (from == 0) {
        Key(Qt::Key_Right);
        continue;
      }
      const int dx = m.DigitCoords(country, 1) - m.DigitCoords(from, 1);
      const int dy = m.DigitCoords(country, 2) - m.DigitCoords(from, 2);
      if (std::abs(dx) >= std::abs(dy))
        Key(dx < 0 ? Qt::Key_Left : Qt::Key_Right);
      else
        Key(dy < 0 ? Qt::Key_Up : Qt::Key_Down);
    }
    ASSERT_EQ(game.window.highlight, country);
  }

  // The highlight runs along the whole border of the country, not only round its troop figure:
  // on the screen, the border it shares with its eastern neighbour is drawn in yellow in the
  // country's second row of cells, far above the figure in the middle of the country.
  void ExpectOutlinedUpToItsEastBorder(int country) {
    const Map& m = *game.map;
    int east = 0;
    while (east < m.Xsize() && m.Cell(east + 1, 2) == country) ++east;
    ASSERT_GT(east, 0);
    ASSERT_GE(m.DigitCoords(country, 2), 4) << "the figure lies below the rows looked at";
    const QImage shot = window.WidgetFor(ControlId::MapArea)->grab().toImage();
    int yellow = 0;
    for (int y = 8; y < 16; ++y)
      for (int x = east * 8 - 1; x <= east * 8 + 1; ++x)
        if (shot.pixelColor(x, y) == QColor(255, 255, 0)) ++yellow;
    EXPECT_GE(yellow, 8) << "a yellow line down the border at x " << east * 8;
  }

  QLineEdit* Box() const {
    return static_cast<QLineEdit*>(window.WidgetFor(ControlId::TroopMoveNum));
  }
  std::int32_t Troops(int c) const { return game.map->TroopCount(c); }
  int Owner(int c) const { return game.map->Owner(c); }
};

TEST_F(KeyboardGameTest, AHotSeatGameIsPlayedWithTheKeyboardAlone) {
  StartWith(testing::kTwoHumansSettings);
  StartAGame();
  const GameState& s = game.state;
  EXPECT_FALSE(HighlightOf(game).shown);

  // The HQs: Ana takes 1, Bo takes 3.
  GoTo(1);
  EXPECT_TRUE(HighlightOf(game).shown);
  ExpectOutlinedUpToItsEastBorder(1);
  Key(Qt::Key_Return);
  EXPECT_EQ(Owner(1), 1);
  ASSERT_EQ(s.Turn, 2);
  GoTo(3);
  Key(Qt::Key_Enter);
  EXPECT_EQ(Owner(3), 2);
  WaitForTurnOf(1);
  ASSERT_EQ(s.Turn, 1);

  // Shift+Enter and the context key inspect, as the right button does.
  GoTo(2);
  Key(Qt::Key_Return, Qt::ShiftModifier);
  auto* countryName = window.Panels().CountryLabelWidget(CountryLabel::CntryName);
  EXPECT_EQ(countryName->text(), QStringLiteral("Land 2"));
  GoTo(1);
  Key(Qt::Key_Menu);
  EXPECT_EQ(countryName->text(), QStringLiteral("Land 1"));

  // Ana: a placement, an annexation, and a move of two troops typed into the number box, whose
  // focus does not keep the arrows from the map.
  Key(Qt::Key_Return);
  EXPECT_EQ(Troops(1), 3);
  ASSERT_EQ(s.Phase, 2);
  GoTo(2);
  Key(Qt::Key_Return);
  EXPECT_EQ(Owner(2), 1);
  ASSERT_EQ(s.Phase, 3);
  GoTo(1);
  Key(Qt::Key_Return);
  ASSERT_EQ(s.Phase, 4);
  ASSERT_EQ(QApplication::focusWidget(), Box());
  EXPECT_EQ(Box()->selectedText(), QStringLiteral("3"));
  Key(Qt::Key_2);
  EXPECT_EQ(Box()->text(), QStringLiteral("2"));
  GoTo(2);
  EXPECT_EQ(Box()->text(), QStringLiteral("2"));
  Key(Qt::Key_Return);
  EXPECT_EQ(Troops(1), 1);
  EXPECT_EQ(Troops(2), 2);
  WaitForTurnOf(2);
  ASSERT_EQ(s.Turn, 2);

  // Bo: a placement, then Alt+S presses "Pass...", which ends a turn of one country.
  GoTo(3);
  Key(Qt::Key_Return);
  EXPECT_EQ(Troops(3), 3);
  ASSERT_EQ(s.Phase, 2);
  EXPECT_EQ(static_cast<QAbstractButton*>(window.WidgetFor(ControlId::PassTurnBut))->text(),
            QStringLiteral("Pa&ss..."));
  Key(Qt::Key_S, Qt::AltModifier);
  WaitForTurnOf(1);
  EXPECT_EQ(s.Turn, 1);
  EXPECT_EQ(s.Phase, 1);
}

TEST_F(KeyboardGameTest, TheMenusOpenWithTheirAltLetters) {
  StartWith(testing::kTwoHumansSettings);
  const QList<QAction*> menus = window.menuBar()->actions();
  const char letters[] = {'F', 'G', 'O', 'P', 'H'};
  ASSERT_EQ(menus.size(), 5);
  for (int i = 0; i < 5; ++i) {
    QMenu* menu = menus[i]->menu();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, static_cast<Qt::Key>(Qt::Key_A + letters[i] - 'A'), Qt::AltModifier);
    for (int k = 0; k < 50 && !menu->isVisible(); ++k) QTest::qWait(10);
    EXPECT_TRUE(menu->isVisible()) << menus[i]->text().toStdString();
    // Escape closes the menu.
    QTest::keyClick(menu, Qt::Key_Escape);
    for (int k = 0; k < 50 && menu->isVisible(); ++k) QTest::qWait(10);
    EXPECT_FALSE(menu->isVisible());
  }
}

}  // namespace
}  // namespace tumbra
