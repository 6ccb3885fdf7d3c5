// The real main window on Qt's offscreen screen, started in a private program folder with a
// settings file of the test's own, past the first tick that builds the title screen.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <string>

#include "app/game.h"
#include "app/game_loop.h"
#include "app/startup.h"
#include "fx/debris.h"
#include "platform/qt_platform.h"
#include "storage_test_support.h"
#include "ui/app_wiring.h"
#include "ui/main_window.h"

namespace tumbra::testing {

class WindowFixture : public ::testing::Test {
 protected:
  TempFolder folder;
  QtPlatform platform;
  Game game{platform, 11};
  MainWindow window{game};

  void StartWith(const std::string& settings) {
    WriteBytes(folder.File("Tumbra.ini"), settings);
    WireApp(platform, game, window);
    ASSERT_TRUE(Startup(game, folder.Root().string()));
    window.Sync();
    window.show();
    GameTimerTick(game);  // the title screen
  }

  // A real press in the middle of a map cell.
  void ClickCell(int col, int row, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* map = window.WidgetFor(ControlId::MapArea);
    QTest::mouseClick(map, button, {}, QPoint((col - 1) * 8 + 4, (row - 1) * 8 + 4));
  }
  void Press(ControlId id) {
    QTest::mouseClick(static_cast<QAbstractButton*>(window.WidgetFor(id)), Qt::LeftButton);
  }
  QString Text(ControlId id) const { return static_cast<QLabel*>(window.WidgetFor(id))->text(); }
  bool Visible(ControlId id) const { return window.WidgetFor(id)->isVisible(); }

  // From here on the test drives the window's timers itself, so a game runs the same on a busy
  // machine as on an idle one: Tick delivers one tick of every running timer through the
  // window's own wiring, and whenever the engine lets events run while debris is in the air (the
  // waits for markers and explosions) the animation timer ticks, as it would meanwhile.
  void DriveTimersByHand() {
    platform.DriveTimersByHand([this] {
      if (!DebrisSettled(game) && platform.TimerRunning(TimerId::Ball))
        platform.FireTimer(TimerId::Ball);
    });
  }
  void Tick() {
    for (const TimerId id : {TimerId::Game, TimerId::Ball, TimerId::Flash})
      if (platform.TimerRunning(id)) platform.FireTimer(id);
  }

  // The game loop passes empty slots on, one per tick.
  void WaitForTurnOf(int slot) {
    for (int i = 0; i < 300 && game.state.Turn != slot && game.state.AppState == kAppPlaying; ++i)
      QTest::qWait(10);
  }
};

}  // namespace tumbra::testing
