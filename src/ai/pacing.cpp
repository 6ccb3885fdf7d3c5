#include "ai/pacing.h"

#include "rules/game_core.h"

namespace tumbra {

namespace {

// Between two looks at the clock the desktop gets a moment, so the pause does not spin.
constexpr int kPauseStepMs = 20;

}  // namespace

void AIDelay(GameCore& g) {
  const std::int16_t speed = g.state.Settings.AISpeed;
  if (g.state.AppState != kAppPlaying || speed <= kAISpeedFastest) return;
  const std::int64_t seconds = 2 * static_cast<std::int64_t>(speed) - 3;
  const std::int64_t start = g.platform.NowMs() / 1000;
  while (g.platform.NowMs() / 1000 - start < seconds && !g.platform.QuitRequested()) {
    g.platform.DoEvents();
    if (g.state.AppState != kAppPlaying) return;
    g.platform.Sleep(kPauseStepMs);
  }
}

}  // namespace tumbra
