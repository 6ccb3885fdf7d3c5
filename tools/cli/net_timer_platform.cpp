#include "tools/cli/net_timer_platform.h"

namespace tumbra::cli {

void NetTimerPlatform::DoEvents() {
  inner_.DoEvents();
  if (!netTimerOn_ || !tick_) return;
  // Like a window's timer, it fires at most once per interval however often events run: the
  // transport counts its resends in these ticks.
  const std::int64_t now = inner_.NowMs();
  if (now - lastTickMs_ < netIntervalMs_) return;
  lastTickMs_ = now;
  tick_();
}

void NetTimerPlatform::SetTimer(TimerId id, int intervalMs, bool enabled) {
  if (id == TimerId::Net) {
    netTimerOn_ = enabled;
    netIntervalMs_ = intervalMs < 1 ? 1 : intervalMs;
  }
  inner_.SetTimer(id, intervalMs, enabled);
}

}  // namespace tumbra::cli
