// The window's zoom: its half steps, its setting and the nearest-neighbour rule the map is drawn
// and clicked by.
#include <gtest/gtest.h>

#include "app/zoom.h"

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

}  // namespace
}  // namespace tumbra
