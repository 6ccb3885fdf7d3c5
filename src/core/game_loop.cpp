#include "core/game_loop.h"

#include <memory>

#include "core/game.h"
#include "core/layout.h"
#include "core/windows.h"

namespace tumbra {

namespace {

// Ticks can arrive while a long step lets events run; a tick is skipped while the last runs.
class TickGuard {
 public:
  explicit TickGuard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
  ~TickGuard() {
    if (entered_) busy_ = false;
  }
  bool Entered() const { return entered_; }

 private:
  bool& busy_;
  bool entered_;
};

}  // namespace

void BuildTitleScreen(Game& g) {
  UnloadAllWindows(g);
  // Before the first game the title gets a fresh map; afterwards the last game's map stays.
  if (!g.state.GamePlayedOnce) g.map = std::make_unique<Map>();
  g.platform.DoEvents();
  g.platform.RestoreWindow();
  LayOutWindow(g);
  g.platform.DoEvents();
  // The title picture, its ocean and the redraw join here with the drawing code.
  g.platform.DoEvents();
  g.platform.RefreshWindow();
  g.state.AppState = kAppTitle;
}

void GameTimerTick(Game& g) {
  TickGuard guard(g.inGameTick);
  if (!guard.Entered()) return;
  if (g.state.AppState == kAppRebuildTitle) BuildTitleScreen(g);
  // Title explosions come with the effects; the turn engine takes the game itself.
  if (g.state.AppState != kAppPlaying || g.state.StartingGame) return;
}

}  // namespace tumbra
