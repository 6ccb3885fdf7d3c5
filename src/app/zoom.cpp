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
  int best = 2;
  for (int h = 3; h <= kLargestHalfSteps; ++h)
    if (windowW * h <= screenW * 2 && windowH * h <= screenH * 2) best = h;
  return best;
}

void ChooseZoom(Game& g, ZoomChoice choice) {
  MainWindowModel& m = g.window;
  for (int i = 1; i <= 4; ++i) m.Item(ZoomItem(i)).checked = i == static_cast<int>(choice);
  m.zoom = choice;
  m.Touch();
}

PixelScale MapScale(int halfSteps, int deviceRatio) {
  PixelScale s;
  s.num = std::max(2, halfSteps) * std::max(1, deviceRatio);
  s.den = 2;
  return s;
}

}  // namespace tumbra
