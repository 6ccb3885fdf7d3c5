/*
 * Turns the player's zoom choice into a saved text, a menu state and a drawing scale. Scales are
 * counted in half steps, 2 being 100 percent, so that 150 percent is the whole number 3.
 * ChooseZoom records a choice and OfferZoomsThatFit then checks it against the free screen area,
 * possibly putting a smaller one in its place.
 */
#include "app/zoom.h"

#include <algorithm>

#include "app/game.h"

namespace tumbra {

namespace {

// Beyond four times the window is larger than any screen it could be useful on.
constexpr int kLargestHalfSteps = 8;

}  // namespace

std::string ZoomSettingValue(ZoomChoice choice) {
  switch (choice) {
    case ZoomChoice::Percent150: return "150";
    case ZoomChoice::Percent200: return "200";
    case ZoomChoice::FitToScreen: return "fit";
    case ZoomChoice::Percent100: break;
  }
  return "100";
}

// Compares against ZoomSettingValue so both directions share one spelling; any other text, the
// empty one included, means 100 percent.
ZoomChoice ZoomFromSetting(const std::string& value) {
  for (ZoomChoice c : {ZoomChoice::Percent150, ZoomChoice::Percent200, ZoomChoice::FitToScreen})
    if (value == ZoomSettingValue(c)) return c;
  return ZoomChoice::Percent100;
}

int ZoomHalfSteps(ZoomChoice choice, int windowW, int windowH, int screenW, int screenH) {
  switch (choice) {
    case ZoomChoice::Percent100: return 2;
    case ZoomChoice::Percent150: return 3;
    case ZoomChoice::Percent200: return 4;
    case ZoomChoice::FitToScreen: break;
  }
  // Both sides are doubled to avoid fractions. A 640 x 480 window on a 1920 x 1080 screen passes
  // at 4 (2560 <= 3840, 1920 <= 2160) but fails at 5 on height (2400 > 2160), so 4 is the result.
  // It never falls below 2, even on a smaller screen.
  int best = 2;
  for (int h = 3; h <= kLargestHalfSteps; ++h)
    if (windowW * h <= screenW * 2 && windowH * h <= screenH * 2) best = h;
  return best;
}

bool ZoomFits(ZoomChoice choice, int windowW, int windowH, int freeW, int freeH) {
  // These two are offered at any size, which guarantees that the fallback in OfferZoomsThatFit
  // finds something.
  if (choice == ZoomChoice::Percent100 || choice == ZoomChoice::FitToScreen) return true;
  const int h = ZoomHalfSteps(choice, windowW, windowH, freeW, freeH);
  return windowW * h <= freeW * 2 && windowH * h <= freeH * 2;
}

void ChooseZoom(Game& g, ZoomChoice choice) {
  g.window.zoom = choice;
  OfferZoomsThatFit(g);
}

void OfferZoomsThatFit(Game& g) {
  MainWindowModel& m = g.window;
  const ScreenSize free = g.platform.GetFreeArea();
  // Before the window has a size (or without a known screen) nothing can be ruled out yet; the
  // first layout offers again.
  const bool known = m.width > 0 && m.height > 0 && free.width > 0 && free.height > 0;
  for (int i = 1; i <= 4; ++i) {
    // Relies on the ZoomChoice values 1 to 4 following the order of the Zoom submenu.
    const auto choice = static_cast<ZoomChoice>(i);
    m.Item(ZoomItem(i)).enabled =
        !known || ZoomFits(choice, m.width, m.height, free.width, free.height);
  }
  // A choice that no longer fits gives way to the largest fixed zoom that does, before the check
  // mark is set below.
  if (!m.Item(ZoomItem(static_cast<int>(m.zoom))).enabled) {
    for (ZoomChoice c : {ZoomChoice::Percent200, ZoomChoice::Percent150, ZoomChoice::Percent100}) {
      if (m.Item(ZoomItem(static_cast<int>(c))).enabled) {
        m.zoom = c;
        break;
      }
    }
  }
  for (int i = 1; i <= 4; ++i) m.Item(ZoomItem(i)).checked = i == static_cast<int>(m.zoom);
  m.Touch();
}

PixelScale MapScale(int halfSteps, int deviceRatio) {
  PixelScale s;
  // Three half steps on a screen with device ratio 2 give 6 / 2, three device pixels for each
  // window pixel.
  s.num = std::max(2, halfSteps) * std::max(1, deviceRatio);
  s.den = 2;
  return s;
}

}  // namespace tumbra
