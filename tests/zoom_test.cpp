// The window's zoom: its half steps, its setting and the nearest-neighbour rule the map is drawn
// and clicked by.
#include <gtest/gtest.h>

#include "app/layout.h"
#include "app/zoom.h"
#include "game_fixture.h"

namespace tumbra {
namespace {

TEST(ZoomTest, FixedChoicesAndFitToScreenGiveTheirHalfSteps) {
  struct Case {
    ZoomChoice choice;
    int windowW, windowH, screenW, screenH;
    int halfSteps;
  };
  const Case cases[] = {
      {ZoomChoice::Percent100, 800, 600, 640, 480, 2},  // a fixed choice ignores the screen
      {ZoomChoice::Percent150, 800, 600, 800, 600, 3},
      {ZoomChoice::Percent200, 800, 600, 800, 600, 4},
      {ZoomChoice::FitToScreen, 800, 600, 1920, 1050, 3},  // 200 % would be 1200 high
      {ZoomChoice::FitToScreen, 800, 600, 1600, 1200, 4},  // exactly the screen
      {ZoomChoice::FitToScreen, 800, 600, 3840, 2100, 7},
      {ZoomChoice::FitToScreen, 640, 480, 7680, 4320, 8},  // no more than four times
      {ZoomChoice::FitToScreen, 1024, 768, 800, 600, 2},   // never below 100 %
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZoomHalfSteps(c.choice, c.windowW, c.windowH, c.screenW, c.screenH), c.halfSteps)
        << ZoomSettingValue(c.choice) << " on " << c.screenW << " x " << c.screenH;
}

TEST(ZoomTest, TheSettingRoundTripsAndAnUnknownValueIs100Percent) {
  for (ZoomChoice c : {ZoomChoice::Percent100, ZoomChoice::Percent150, ZoomChoice::Percent200,
                       ZoomChoice::FitToScreen})
    EXPECT_EQ(ZoomFromSetting(ZoomSettingValue(c)), c);
  EXPECT_EQ(ZoomSettingValue(ZoomChoice::FitToScreen), "fit");
  for (const char* bad : {"", "300", "FIT", "150 ", "-1"})
    EXPECT_EQ(ZoomFromSetting(bad), ZoomChoice::Percent100) << bad;
}

// Every screen pixel of the map goes back to the picture pixel that was drawn there, and each
// 8-pixel cell covers a whole number of screen pixels, with no pixel of its neighbours.
TEST(ZoomTest, EveryCellIsAWholeBlockOfScreenPixelsAndClicksFindIt) {
  for (int halfSteps = 2; halfSteps <= 8; ++halfSteps) {
    for (int ratio = 1; ratio <= 2; ++ratio) {
      const PixelScale s = MapScale(halfSteps, ratio);
      const int picture = 8 * 5;
      const int screen = s.ToScreen(picture);
      EXPECT_EQ(screen * 2, picture * halfSteps * ratio);
      for (int cell = 0; cell < 5; ++cell) {
        const int first = s.ToScreen(cell * 8), last = s.ToScreen((cell + 1) * 8) - 1;
        EXPECT_EQ((last - first + 1) * 2, 8 * halfSteps * ratio);
        for (int d = first; d <= last; ++d) EXPECT_EQ(s.ToPicture(d) / 8, cell) << d;
      }
      for (int p = 0; p < picture; ++p) EXPECT_EQ(s.ToPicture(s.ToScreen(p)), p);
    }
  }
}

// The menu offers only the zooms that keep the whole window on the screen's free area, and a
// remembered choice that does not fit gives way to the largest that does: 200 % of the
// 1024 x 768 window is 2048 pixels wide, past any screen of 1600 x 1200.
class ZoomOfferTest : public testing::GameFixture {};

TEST_F(ZoomOfferTest, OnlyTheStepsThatFitTheFreeAreaAreOfferedAndTaken) {
  struct Case {
    int resolution;
    int freeW, freeH;
    bool offer150, offer200;
    ZoomChoice remembered, taken;
  };
  platform.frame = {0, 30, 30};
  const Case cases[] = {
      // 1024 x 738: 150 % is 1536 x 1107, 200 % is 2048 x 1476.
      {3, 1600, 1170, true, false, ZoomChoice::Percent200, ZoomChoice::Percent150},
      {3, 1600, 1100, false, false, ZoomChoice::Percent200, ZoomChoice::Percent100},
      {3, 1536, 1107, true, false, ZoomChoice::Percent150, ZoomChoice::Percent150},
      {3, 2048, 1476, true, true, ZoomChoice::Percent200, ZoomChoice::Percent200},
      {3, 2047, 1476, true, false, ZoomChoice::Percent200, ZoomChoice::Percent150},
      // 800 x 570: 150 % is 1200 x 855, 200 % is 1600 x 1140.
      {2, 1600, 1170, true, true, ZoomChoice::Percent200, ZoomChoice::Percent200},
      {2, 1280, 994, true, false, ZoomChoice::Percent200, ZoomChoice::Percent150},
      {2, 800, 570, false, false, ZoomChoice::Percent150, ZoomChoice::Percent100},
      // 640 x 450 on the smallest screen: only 100 % (and fit, which is 100 % there).
      {1, 640, 450, false, false, ZoomChoice::Percent200, ZoomChoice::Percent100},
      {1, 640, 450, false, false, ZoomChoice::FitToScreen, ZoomChoice::FitToScreen},
      {1, 1280, 900, true, true, ZoomChoice::Percent150, ZoomChoice::Percent150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "resolution " << c.resolution << " on " << c.freeW
                                      << " x " << c.freeH << ", "
                                      << ZoomSettingValue(c.remembered));
    platform.freeArea = {c.freeW, c.freeH};
    game.state.Settings.Resolution = static_cast<std::int16_t>(c.resolution);
    game.window.zoom = ZoomChoice::Percent100;
    LayOutWindow(game);
    const MainWindowModel& m = game.window;
    EXPECT_TRUE(m.Item(MenuCommand::Zoom100).enabled);
    EXPECT_EQ(m.Item(MenuCommand::Zoom150).enabled, c.offer150);
    EXPECT_EQ(m.Item(MenuCommand::Zoom200).enabled, c.offer200);
    EXPECT_TRUE(m.Item(MenuCommand::ZoomFit).enabled);

    ChooseZoom(game, c.remembered);  // as at start-up, from the desktop's settings
    EXPECT_EQ(m.zoom, c.taken);
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(m.Item(ZoomItem(i)).checked, i == static_cast<int>(c.taken)) << i;
    // Whatever is taken keeps the window whole on the free area.
    const int h = ZoomHalfSteps(m.zoom, m.width, m.height, c.freeW, c.freeH);
    EXPECT_LE(m.width * h, c.freeW * 2);
    EXPECT_LE(m.height * h, c.freeH * 2);
  }
}

// A larger resolution chosen while zoomed takes the zoom down with it when the larger window
// would no longer fit.
TEST_F(ZoomOfferTest, ALargerResolutionTakesTheZoomDownToWhatStillFits) {
  platform.frame = {0, 30, 30};
  platform.freeArea = {1600, 1170};
  game.state.Settings.Resolution = 2;
  LayOutWindow(game);
  ChooseZoom(game, ZoomChoice::Percent200);
  EXPECT_EQ(game.window.zoom, ZoomChoice::Percent200);
  game.state.Settings.Resolution = 3;
  LayOutWindow(game);
  EXPECT_EQ(game.window.zoom, ZoomChoice::Percent150);
  EXPECT_TRUE(game.window.Item(MenuCommand::Zoom150).checked);
  EXPECT_FALSE(game.window.Item(MenuCommand::Zoom200).enabled);
}

}  // namespace
}  // namespace tumbra
