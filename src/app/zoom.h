// How large the main window is drawn: 100 %, 150 %, 200 % or as large as the screen allows. The
// scale moves in half steps so that a map cell of 8 pixels stays a whole number of pixels, and
// the map is sampled nearest-neighbour so its tiles stay sharp. The choice is the desktop's
// per-user setting, not the settings file's.
#pragma once

#include <string>

namespace tumbra {

struct Game;

enum class ZoomChoice { Percent100 = 1, Percent150, Percent200, FitToScreen };

// The choice as the desktop's settings store it ("100", "150", "200", "fit") and back; anything
// else read back is 100 %.
std::string ZoomSettingValue(ZoomChoice choice);
ZoomChoice ZoomFromSetting(const std::string& value);

// The scale in half steps (2 = 100 %, 3 = 150 %, 4 = 200 %). Fit to screen is the largest that
// shows the whole window of `windowW` x `windowH` on the screen's free area, never below 100 %.
int ZoomHalfSteps(ZoomChoice choice, int windowW, int windowH, int screenW, int screenH);

// Whether the window of `windowW` x `windowH` (its outer size at 100 %) drawn at `choice` lies
// whole on a free area of `freeW` x `freeH`. 100 % and fit to screen always do: the resolution
// is kept within the screen, and fit to screen never goes past it.
bool ZoomFits(ZoomChoice choice, int windowW, int windowH, int freeW, int freeH);

// Chooses a zoom: the menu's check mark and the window model follow. A choice that does not fit
// the screen's free area (a remembered one from a larger screen) gives way to the largest that
// does.
void ChooseZoom(Game& g, ZoomChoice choice);

// Offers in the menu only the zooms that keep the whole window on the screen's free area, and
// moves a choice that no longer fits (after a change of resolution) down to the largest that
// does. Called whenever the window's size changes.
void OfferZoomsThatFit(Game& g);

// A nearest-neighbour scale of num / den from picture pixels to screen pixels. The drawing and
// the clicks use the same rule, so a click lands on the cell drawn under it.
struct PixelScale {
  int num = 1, den = 1;

  // The first screen pixel that shows picture pixel `picture` (which is >= 0).
  int ToScreen(int picture) const { return (picture * num + den - 1) / den; }
  // The picture pixel drawn at screen pixel `screen` (which is >= 0).
  int ToPicture(int screen) const { return screen * den / num; }
};

// The scale of the map on a screen of `deviceRatio` screen pixels per window pixel (whole).
PixelScale MapScale(int halfSteps, int deviceRatio);

}  // namespace tumbra
