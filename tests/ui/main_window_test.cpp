// Starts the real main window on Qt's offscreen screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ai/pacing.h"
#include "app/game.h"
#include "app/game_loop.h"
#include "app/layout.h"
#include "app/startup.h"
#include "fx/debris.h"
#include "platform/qt_platform.h"
#include "storage_test_support.h"
#include "ui/app_wiring.h"
#include "ui/main_window.h"

namespace tumbra {
namespace {

// A caption without the '&' that marks its Alt letter.
std::string Plain(const QAction* a) { return a->text().remove(QLatin1Char('&')).toStdString(); }

// Every menu item as "Menu/Submenu/Item", separators as "Menu/-".
void Collect(const QMenu* menu, const std::string& prefix, std::vector<std::string>& out) {
  // Walks the menu depth first in its own order, so the flat list also pins down where each item
  // and separator stands.
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator()) {
      out.push_back(prefix + "-");
    } else if (a->menu()) {
      // A submenu gets no entry of its own; its caption only lengthens the prefix. Inside
      // "Preferences/", the submenu "&Zoom" or "Zoom" passes on "Preferences/Zoom/", and its first
      // item becomes "Preferences/Zoom/100 %".
      Collect(a->menu(), prefix + Plain(a) + "/", out);
    } else {
      out.push_back(prefix + Plain(a));
    }
  }
}

// Gives each test a freshly started program in its own temporary folder, with the window shown and
// one timer tick already run.
class MainWindowTest : public ::testing::Test {
 protected:
  // The order of these members matters: the game is built on the platform and the window on the
  // game. Destruction runs backwards, so the window goes first and the folder last.
  testing::TempFolder folder;
  QtPlatform platform;
  Game game{platform, 7};
  MainWindow window{game};

  void SetUp() override {
    WireApp(platform, game, window);
    // A fatal failure here makes gtest skip the test body, so no test runs on a game that did not
    // start.
    ASSERT_TRUE(Startup(game, folder.Root().string()));
    window.Sync();
    window.show();
    // The tick is called directly rather than awaited from a timer. The Sync after it brings what
    // the tick changed in the game's state to the widgets.
    GameTimerTick(game);
    window.Sync();
  }
};

TEST_F(MainWindowTest, OpensWithEveryMenuItemAndTheStatusLines) {
  std::vector<std::string> items;
  for (const QAction* top : window.menuBar()->actions())
    Collect(top->menu(), Plain(top) + "/", items);
  const std::vector<std::string> expected = {
      "File/Save Map", "File/Save Game", "File/-", "File/Exit",
      "Game/New Game, New Map", "Game/New Game, Same Map", "Game/New Game, Load Map", "Game/-",
      "Game/Load Saved Game", "Game/-", "Game/Join A Network Game", "Game/-", "Game/Chat...",
      "Game/-", "Game/Get Options From Map File", "Game/-", "Game/Statistics...",
      "Game/Hi Scores...", "Game/-", "Game/Abort Game", "Game/-", "Game/Game Log...",
      "Options/Players...", "Options/Terraform...", "Options/Game Settings...",
      "Preferences/Computer Player Speed/Fastest", "Preferences/Computer Player Speed/Fast",
      "Preferences/Computer Player Speed/Medium", "Preferences/Computer Player Speed/Slow",
      "Preferences/Borders/Big Dotted Lines", "Preferences/Borders/Big Dots",
      "Preferences/Borders/Hash Marks", "Preferences/Borders/Small Dots",
      "Preferences/Borders/Contours", "Preferences/Borders/None",
      "Preferences/Sound Effects/On", "Preferences/Sound Effects/Off",
      "Preferences/Graphics Options...", "Preferences/Refresh", "Preferences/Zoom/100 %",
      "Preferences/Zoom/150 %", "Preferences/Zoom/200 %", "Preferences/Zoom/Fit To Screen",
      "Help/About", "Help/View Help File"};
  EXPECT_EQ(items, expected);

  EXPECT_EQ(window.windowTitle(), QStringLiteral("Tumbra"));
  EXPECT_EQ(window.ActionFor(MenuCommand::Refresh)->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(window.ActionFor(MenuCommand::SaveGame)->shortcut(), QKeySequence::fromString("Ctrl+S"));
  // Read raw here, because the list above was compared with the '&' removed and would not notice a
  // lost Alt letter.
  EXPECT_EQ(window.menuBar()->actions()[1]->text(), QStringLiteral("&Game"));
  EXPECT_TRUE(window.ActionFor(MenuCommand::Zoom100)->isChecked());
  EXPECT_TRUE(window.ActionFor(MenuCommand::BordersContours)->isChecked());
  EXPECT_FALSE(window.ActionFor(MenuCommand::BordersNone)->isChecked());
  EXPECT_TRUE(window.ActionFor(MenuCommand::SpeedMedium)->isChecked());
  EXPECT_TRUE(window.ActionFor(MenuCommand::SoundOn)->isChecked());
  // No game has begun yet, so there is nothing to save, while a new game can be started.
  EXPECT_FALSE(window.ActionFor(MenuCommand::SaveGame)->isEnabled());
  EXPECT_TRUE(window.ActionFor(MenuCommand::NewGameNewMap)->isEnabled());

  // qobject_cast gives null when the widget is not a QLabel, so the assertion below must come
  // before the first use of either pointer.
  auto* commentary = qobject_cast<QLabel*>(window.WidgetFor(ControlId::Commentary));
  auto* oopsie = qobject_cast<QLabel*>(window.WidgetFor(ControlId::Oopsie));
  ASSERT_TRUE(commentary && oopsie);
  EXPECT_EQ(commentary->text(), QStringLiteral("Set game parameters from the Options menu."));
  EXPECT_EQ(oopsie->text(), QStringLiteral("Welcome to Tumbra."));
  EXPECT_EQ(oopsie->palette().color(QPalette::WindowText), QColor(128, 0, 0));
  EXPECT_TRUE(commentary->isVisible());
  EXPECT_FALSE(window.WidgetFor(ControlId::PassTurnBut)->isVisible());
}

TEST_F(MainWindowTest, WindowTakesTheSizeOfItsResolution) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const int expectedWidth = screen.width() >= 800 ? 800 : 640;
  EXPECT_EQ(window.frameGeometry().width(), expectedWidth);
  EXPECT_EQ(window.frameGeometry().height(), expectedWidth == 800 ? 570 : 450);
  // The map is a whole number of 8-pixel cells at both sizes: 688 by 480 is 86 by 60 cells, and
  // 528 by 360 is 66 by 45.
  EXPECT_EQ(window.WidgetFor(ControlId::MapArea)->geometry(),
            QRect(10, 1, expectedWidth == 800 ? 688 : 528, expectedWidth == 800 ? 480 : 360));
}

// A window the player moved stays where it was put while the game changes what it shows; the
// game's own placing (centred on a new size) still moves it.
TEST_F(MainWindowTest, AWindowMovedByThePlayerStaysUntilTheGamePlacesItAgain) {
  const QPoint placed = window.pos();
  window.move(placed + QPoint(37, 21));
  // The position is read back rather than assumed. If the move had no effect, the later comparison
  // would prove nothing, hence the assertion that it differs.
  const QPoint moved = window.pos();
  ASSERT_NE(moved, placed);
  game.window.Control(ControlId::Commentary).text = "Something new";
  game.window.Touch();
  window.Sync();
  EXPECT_EQ(window.pos(), moved);
  CenterWindow(game);
  window.Sync();
  // CenterWindow sets the position in the game's window state, and the Sync after it is what moves
  // the real window there.
  EXPECT_EQ(window.pos(), QPoint(game.window.left, game.window.top));
}

TEST_F(MainWindowTest, ChoosingAPreferenceMovesTheCheckMark) {
  window.ActionFor(MenuCommand::BordersHashMarks)->trigger();
  // Hash Marks is the third item of the Borders submenu, and its setting is 3.
  EXPECT_EQ(game.state.Settings.Borders, 3);
  EXPECT_TRUE(window.ActionFor(MenuCommand::BordersHashMarks)->isChecked());
  EXPECT_FALSE(window.ActionFor(MenuCommand::BordersContours)->isChecked());
  // Choosing the checked item again keeps it checked.
  window.ActionFor(MenuCommand::BordersHashMarks)->trigger();
  // Triggering a checkable action in Qt normally toggles it, so a second choice would clear the
  // mark unless something keeps it set.
  EXPECT_TRUE(window.ActionFor(MenuCommand::BordersHashMarks)->isChecked());
}

TEST_F(MainWindowTest, ClosingTheWindowWritesTheSettingsFile) {
  window.ActionFor(MenuCommand::SoundOff)->trigger();
  window.close();
  const std::string ini = testing::ReadBytes(folder.File("Tumbra.ini"));
  // The line end is part of the search, so a longer value such as 20 would not match. Player 6,
  // untouched by this test, shows that more than the changed setting is written.
  EXPECT_NE(ini.find("Sound=2\r\n"), std::string::npos);
  EXPECT_NE(ini.find("Player6=Player 6,4,2,1\r\n"), std::string::npos);
}

TEST_F(MainWindowTest, PlayerKindIconsStandBesideThePlayerPanelDuringAGame) {
  game.state.Players[1].PlayerKind = kKindHuman;
  game.state.Players[2].PlayerKind = kKindComputer;
  game.state.Players[3].PlayerKind = kKindNetwork;
  for (int slot = 4; slot <= kNumSlots; ++slot) game.state.Players[slot].PlayerKind = kKindInactive;
  const int x = game.window.width - 100;
  const int top = game.window.Control(ControlId::PlyrFrame).y;
  // Counts the pixels that differ from the panel's background in an area 8 wide and 10 high, 80 in
  // all, at the slot's place beside the panel.
  auto iconPixels = [&](int slot) {
    const QImage shot = window.centralWidget()->grab().toImage();
    // lround takes halves away from zero: with top at 10, slot 1 gives 26.5 and so row 27. Each
    // further slot adds one label spacing before the rounding.
    const int y = static_cast<int>(std::lround((slot - 1) * kPlayerLabelSpacing + top + 16.5));
    int drawn = 0;
    for (int dy = -1; dy < 9; ++dy)
      for (int dx = 0; dx < 8; ++dx)
        if (shot.pixelColor(x + dx, y + dy) != QColor(212, 208, 200)) ++drawn;
    return drawn;
  };
  // No game, no icons.
  EXPECT_EQ(iconPixels(1), 0);
  game.state.AppState = kAppPlaying;
  window.Sync();
  // More than 8 of the 80 pixels must be drawn, so a few stray ones do not pass for an icon.
  for (int slot = 1; slot <= 3; ++slot) EXPECT_GT(iconPixels(slot), 8) << slot;
  EXPECT_EQ(iconPixels(4), 0);
}

TEST_F(MainWindowTest, ASecondCopyInTheSameFolderIsRefused) {
  QtPlatform second;
  // The fixture's own copy, started in SetUp, already holds this folder, and that holds even
  // between two platforms in one process.
  EXPECT_FALSE(second.AcquireSingleInstance(folder.Root().string()));
  testing::TempFolder elsewhere;
  QtPlatform third;
  EXPECT_TRUE(third.AcquireSingleInstance(elsewhere.Root().string()));
}

// Escape pressed while the game waits for debris ends the program: its timers stop, so no
// debris would ever settle, and the wait must let the handler return at once.
TEST_F(MainWindowTest, EscapeDuringAWaitForDebrisEndsTheWait) {
  game.state.AppState = kAppPlaying;
  // A recognisable value to look for in the settings file at the end, which shows that quitting
  // this way still saves.
  game.state.Settings.LandPct = 55;
  SpawnDebris(game, 20, 100, 100, 40, 40, 55, 4, 1);
  // With nothing in flight the wait could return at once, and the test would pass without Escape
  // doing anything.
  ASSERT_FALSE(DebrisSettled(game));
  // Should the wait not end, the test settles the debris itself rather than hang.
  bool gaveUp = false;
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [&] {
    gaveUp = true;
    ResetBalls(game);
  });
  giveUp.start(3000);
  // Posted, not sent: the key stays queued until the wait below processes events, so it arrives in
  // the middle of the wait. Qt's queue takes ownership of the event and deletes it.
  QCoreApplication::postEvent(&window,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  WaitForExplosions(game);
  EXPECT_FALSE(gaveUp);
  // The debris is still unsettled, so it was Escape that ended the wait and not the debris coming
  // to rest.
  EXPECT_FALSE(DebrisSettled(game));
  EXPECT_NE(testing::ReadBytes(folder.File("Tumbra.ini")).find("\r\nLandPct=55\r\n"), std::string::npos);
}

// Only a lock held by a running copy stops the start. A folder where no lock file can be made
// (for root too: a missing folder, or a plain file where the folder should be) says nothing
// about another copy; the program starts and the settings file reports what it cannot write.
TEST_F(MainWindowTest, AFolderWhereNoLockCanBeMadeIsNoSecondCopy) {
  testing::TempFolder elsewhere;
  testing::WriteBytes(elsewhere.File("plain"), "x");
  for (const std::string& programFolder :
       {elsewhere.File("missing"), elsewhere.File("plain")}) {
    // A new platform for each folder, hiding the fixture's member of the same name, which already
    // holds a lock on its own folder.
    QtPlatform platform;
    EXPECT_TRUE(platform.AcquireSingleInstance(programFolder)) << programFolder;
  }
}

}  // namespace
}  // namespace tumbra
