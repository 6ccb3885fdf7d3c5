#include "core/windows.h"

#include <memory>

#include "core/game.h"
#include "core/layout.h"

namespace tumbra {

void UnloadAllWindows(Game& g) {
  for (int i = 0; i < static_cast<int>(WindowId::kCount); ++i) {
    const auto id = static_cast<WindowId>(i);
    if (g.platform.IsWindowOpen(id)) g.platform.CloseWindow(id);
  }
}

void ChangeRes(Game& g) {
  g.map = std::make_unique<Map>();
  g.platform.DoEvents();
  g.platform.RestoreWindow();
  LayOutWindow(g);
  g.platform.DoEvents();
  // The title picture, its background and the redraw join here with the drawing code.
  g.platform.DoEvents();
  g.platform.RefreshWindow();
}

}  // namespace tumbra
