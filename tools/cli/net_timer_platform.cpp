#include "tools/cli/net_timer_platform.h"

namespace tumbra::cli {

void NetTimerPlatform::DoEvents() {
  inner_.DoEvents();
  if (netTimerOn_ && tick_) tick_();
}

void NetTimerPlatform::SetTimer(TimerId id, int intervalMs, bool enabled) {
  if (id == TimerId::Net) netTimerOn_ = enabled;
  inner_.SetTimer(id, intervalMs, enabled);
}

}  // namespace tumbra::cli
