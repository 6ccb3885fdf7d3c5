// Sizing and placing the main window and its controls for the current resolution.
#pragma once

namespace tumbra {

struct Game;
struct MainWindowModel;

struct ResolutionSize {
  int cellsX, cellsY;    // map cells
  int windowW, windowH;  // outer window size
};
// 1 = 640 x 480, 2 = 800 x 600, 3 = 1024 x 768; anything else is read as 2.
ResolutionSize SizeForResolution(int resolution);
// The highest resolution a screen of this width allows.
int MaxResolutionFor(int screenWidth);

// The player panel's six name labels stand this far apart; the player-kind icons follow them.
constexpr int kPlayerLabelSpacing = 28;

void LayOutWindow(Game& g);
// The labels inside the player and country panels; the same at every resolution.
void LayOutPanels(MainWindowModel& m);
void CenterWindow(Game& g);

}  // namespace tumbra
