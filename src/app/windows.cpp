#include "app/windows.h"

#include <memory>

#include "app/game.h"
#include "app/layout.h"
#include "fx/ocean.h"
#include "fx/title_screen.h"

namespace tumbra {

void UnloadAllWindows(Game& g) {
  for (int i = 0; i < static_cast<int>(WindowId::kCount); ++i) {
    const auto id = static_cast<WindowId>(i);
    if (g.platform.IsWindowOpen(id)) g.platform.CloseWindow(id);
  }
}

void ShowTitleOnMap(Game& g) {
  g.platform.DoEvents();
  g.platform.RestoreWindow();
  LayOutWindow(g);
  g.platform.DoEvents();
  SetupTitleScreen(g);
  DrawBkg(g);
  g.platform.DoEvents();
  // Painted as every other map picture is, so a game that shows nothing paints no title.
  g.show->RedrawMap();
  g.platform.RefreshWindow();
}

void ChangeRes(Game& g) {
  g.map = std::make_unique<Map>();
  ShowTitleOnMap(g);
}

}  // namespace tumbra
