#include "app/game_loop.h"

#include <memory>

#include "app/game.h"
#include "app/play_tick.h"
#include "app/windows.h"
#include "fx/title_explosions.h"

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
  ShowTitleOnMap(g);
  g.state.AppState = kAppTitle;
}

void GameTimerTick(Game& g) {
  TickGuard guard(g.inGameTick);
  if (!guard.Entered()) return;
  if (g.state.AppState == kAppRebuildTitle) BuildTitleScreen(g);
  if (g.state.AppState == kAppTitle) TitleExplosionTick(g);
  if (g.state.AppState != kAppPlaying || g.state.StartingGame) return;
  PlayTick(g);
}

}  // namespace tumbra
