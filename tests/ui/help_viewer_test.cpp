// The help viewer as a player uses it: F1 opens it, F1 again brings the same viewer to the front
// rather than opening another, and Escape closes it without touching the game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBrowser>

#include "window_fixture.h"

namespace tumbra::testing {
namespace {

class HelpViewerTest : public WindowFixture {
 protected:
  // The help viewers on the screen.
  QList<QTextBrowser*> Viewers() const {
    QList<QTextBrowser*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* v = qobject_cast<QTextBrowser*>(w); v && v->isVisible()) shown << v;
    return shown;
  }

  void PressF1() {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
  }
};

TEST_F(HelpViewerTest, F1RaisesTheOpenViewerAndEscapeClosesIt) {
  StartWith("");
  WriteBytes(game.state.HelpPath, "<html><body><h1>How to play</h1></body></html>");

  PressF1();
  ASSERT_EQ(Viewers().size(), 1);
  QTextBrowser* viewer = Viewers().front();
  EXPECT_EQ(viewer->windowTitle(), "Tumbra Help");
  EXPECT_TRUE(viewer->toPlainText().contains("How to play"));

  // Back in the game, F1 again: the same viewer comes to the front.
  PressF1();
  ASSERT_EQ(Viewers().size(), 1) << "one viewer";
  EXPECT_EQ(Viewers().front(), viewer);
  EXPECT_TRUE(QTest::qWaitForWindowActive(viewer)) << "in front, with the focus";

  // Escape in the viewer closes it; the game's window stays (its Escape would end the program).
  QTest::keyClick(viewer, Qt::Key_Escape);
  EXPECT_TRUE(Viewers().isEmpty());
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(platform.QuitRequested());

  // And F1 opens it afresh.
  PressF1();
  EXPECT_EQ(Viewers().size(), 1);
  for (QTextBrowser* v : Viewers()) v->close();
}

}  // namespace
}  // namespace tumbra::testing
