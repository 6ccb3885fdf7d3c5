// The window drawn larger: every length scales, the map is drawn pixel for pixel at whole
// blocks, clicks land on the cell drawn under them, and the choice is kept in the desktop's
// settings.
#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>

#include "app/layout.h"
#include "nine_country_world.h"
#include "rules/game_start.h"
#include "window_fixture.h"

namespace tumbra {
namespace {

class ZoomWindowTest : public testing::WindowFixture {
 protected:
  void SetUp() override {
    StartWith(testing::kTwoHumansSettings);
    testing::MakeNineCountryWorld(game);
    StartGame(game);
    window.Sync();
  }
  void Choose(MenuCommand zoom) {
    window.ActionFor(zoom)->trigger();
    QTest::qWait(1);
  }
  // A real press at a pixel of the map widget.
  void PressAt(int x, int y) {
    QTest::mouseClick(window.WidgetFor(ControlId::MapArea), Qt::LeftButton, {}, QPoint(x, y));
  }
};

TEST_F(ZoomWindowTest, At200PercentEveryLengthDoublesAndTheMapIsDrawnInSharpBlocks) {
  const QRect mapAt100 = window.WidgetFor(ControlId::MapArea)->geometry();
  const QRect passAt100 = window.WidgetFor(ControlId::PassTurnBut)->geometry();
  const QSize centralAt100 = window.centralWidget()->size();
  Choose(MenuCommand::Zoom200);
  EXPECT_TRUE(window.ActionFor(MenuCommand::Zoom200)->isChecked());
  EXPECT_FALSE(window.ActionFor(MenuCommand::Zoom100)->isChecked());
  const QRect map = window.WidgetFor(ControlId::MapArea)->geometry();
  EXPECT_EQ(map, QRect(mapAt100.topLeft() * 2, mapAt100.size() * 2));
  EXPECT_EQ(window.WidgetFor(ControlId::PassTurnBut)->geometry(),
            QRect(passAt100.topLeft() * 2, passAt100.size() * 2));
  EXPECT_EQ(window.centralWidget()->size(), centralAt100 * 2);
  EXPECT_EQ(window.Panels().Name(1)->font().pixelSize(), 22);

  // Each frame pixel is a 2 x 2 block of its own colour.
  const QImage shown = window.WidgetFor(ControlId::MapArea)->grab().toImage();
  const Surface& frame = game.gfx.PicBuffer;
  ASSERT_EQ(shown.width(), frame.Width() * 2);
  for (const QPoint p : {QPoint(0, 0), QPoint(13, 7), QPoint(200, 150), QPoint(frame.Width() - 1,
                                                                                 frame.Height() - 1)})
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx)
        EXPECT_EQ(shown.pixel(p.x() * 2 + dx, p.y() * 2 + dy) & 0xFFFFFFu,
                  frame.Pixel(p.x(), p.y()) & 0xFFFFFFu)
            << p.x() << "," << p.y();
}

TEST_F(ZoomWindowTest, At150PercentAClickOnTheLastPixelOfACellStaysInIt) {
  Choose(MenuCommand::Zoom150);
  const Map& m = *game.map;
  // Country 1 ends at column w/3 of the map; at 150 % a cell is 12 pixels wide.
  int lastColumn = 1;
  while (m.Cell(lastColumn + 1, 3) == 1) ++lastColumn;
  PressAt(lastColumn * 12, 3 * 12 - 6);  // the first pixel of the next column: country 2
  EXPECT_EQ(m.Owner(2), 1);
  EXPECT_EQ(m.Owner(1), 0);
  PressAt(lastColumn * 12 - 1, 3 * 12 - 6);  // the last pixel of country 1
  EXPECT_EQ(m.Owner(1), 2);
}

// The game lays the window out at 100 % whatever the zoom, so a new game or a loaded one at
// 200 % has the same client area as at 100 %, drawn twice as large.
TEST_F(ZoomWindowTest, LayingTheWindowOutAgainAtAZoomKeepsItsClientArea) {
  const int client = game.window.clientHeight;
  Choose(MenuCommand::Zoom200);
  LayOutWindow(game);
  window.Sync();
  EXPECT_EQ(game.window.clientHeight, client);
  EXPECT_EQ(window.centralWidget()->height(), 2 * client);
}

TEST_F(ZoomWindowTest, TheChoiceIsKeptInTheDesktopsSettings) {
  QSettings settings(QString::fromStdString(folder.File("desktop.conf")),
                     QSettings::IniFormat);
  settings.setValue("Zoom", "200");
  window.RememberZoomIn(&settings);
  EXPECT_EQ(game.window.zoom, ZoomChoice::Percent200);
  EXPECT_TRUE(window.ActionFor(MenuCommand::Zoom200)->isChecked());
  EXPECT_EQ(window.Scale().halfSteps, 4);
  Choose(MenuCommand::ZoomFit);
  EXPECT_EQ(settings.value("Zoom").toString(), QStringLiteral("fit"));
  Choose(MenuCommand::Zoom100);
  EXPECT_EQ(settings.value("Zoom").toString(), QStringLiteral("100"));
  EXPECT_EQ(window.Scale().halfSteps, 2);
}

// On a 1600 x 1200 screen the 1024 x 768 window cannot be drawn at 200 % (2048 pixels wide):
// the menu does not offer it, and a remembered 200 % is drawn at 150 %, whole on the screen.
TEST_F(ZoomWindowTest, TheMenuOffersOnlyTheZoomsThatKeepTheWindowOnTheScreen) {
  const QRect free = window.screen()->availableGeometry();
  ASSERT_EQ(free.size(), QSize(1600, 1200));
  game.state.Settings.Resolution = kResolution1024x768;
  LayOutWindow(game);
  window.Sync();
  EXPECT_TRUE(window.ActionFor(MenuCommand::Zoom150)->isEnabled());
  EXPECT_FALSE(window.ActionFor(MenuCommand::Zoom200)->isEnabled());
  QSettings settings(QString::fromStdString(folder.File("desktop.conf")), QSettings::IniFormat);
  settings.setValue("Zoom", "200");
  window.RememberZoomIn(&settings);
  EXPECT_EQ(window.Scale().halfSteps, 3);
  EXPECT_TRUE(window.ActionFor(MenuCommand::Zoom150)->isChecked());
  EXPECT_TRUE(free.contains(window.frameGeometry())) << window.frameGeometry().width() << " x "
                                                     << window.frameGeometry().height();
  // The remembered choice stays for a screen where it fits.
  EXPECT_EQ(settings.value("Zoom").toString(), QStringLiteral("200"));
}

}  // namespace
}  // namespace tumbra
