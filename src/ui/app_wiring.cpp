/*
 * Hands the platform its callbacks, so that refresh requests, window creation, map painting and
 * timer ticks reach the game and the main window. The callbacks hold references, so the game,
 * window and platform must outlive their use.
 */
#include "ui/app_wiring.h"

#include "app/game.h"
#include "app/game_loop.h"
#include "app/network_window.h"
#include "fx/debris_frame.h"
#include "fx/flashing.h"
#include "platform/qt_platform.h"
#include "ui/dialog_windows.h"
#include "ui/main_window.h"

namespace tumbra {

void WireApp(QtPlatform& platform, Game& game, MainWindow& window) {
  platform.AttachWindow(&window);
  platform.SetRefreshHandler([&window] { window.Sync(); });
  window.OnZoomChange([&platform](int halfSteps) { platform.SetWindowZoom(halfSteps); });
  platform.SetWindowFactory(
      [&game](WindowId id, QWidget* parent) { return MakeDialogWindow(game, id, parent); });
  platform.SetPaintMapHandler([&window] { window.WidgetFor(ControlId::MapArea)->update(); });
  platform.SetTimerHandler([&game, &window](TimerId id) {
    switch (id) {
      case TimerId::Game: {
        // The revision is taken before the tick and compared after it, so a tick that leaves the
        // window's model alone costs no Sync. The Ball and Flash ticks are passed on without this
        // check.
        const auto before = game.window.revision;
        GameTimerTick(game);
        if (game.window.revision != before) window.Sync();
        break;
      }
      case TimerId::Ball: BallTimerTick(game); break;
      case TimerId::Flash: FlashTimerTick(game); break;
      case TimerId::Net: {
        // Moves from the other copies change the window's model as clicks do.
        const auto before = game.window.revision;
        NetTimerTick(game);
        if (game.window.revision != before) window.Sync();
        break;
      }
    }
  });
}

}  // namespace tumbra
