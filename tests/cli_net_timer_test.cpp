// The network timer of the command-line copies runs among the events like a window's timer:
// at most once per interval, however often events run.
#include <gtest/gtest.h>

#include "platform/scripted_platform.h"
#include "tools/cli/net_timer_platform.h"

namespace tumbra {
namespace {

TEST(CliNetTimer, TicksOncePerIntervalOnlyWhileOn) {
  ScriptedPlatform inner;
  cli::NetTimerPlatform desktop(inner);
  int ticks = 0;
  desktop.SetNetTimerTick([&] { ++ticks; });
  desktop.DoEvents();
  EXPECT_EQ(ticks, 0);  // off

  desktop.SetTimer(TimerId::Net, 2, true);
  for (int i = 0; i < 50; ++i) desktop.DoEvents();
  EXPECT_EQ(ticks, 1);  // the clock stood still
  inner.clockMs += 1;
  desktop.DoEvents();
  EXPECT_EQ(ticks, 1);  // half an interval
  inner.clockMs += 1;
  desktop.DoEvents();
  desktop.DoEvents();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(inner.doEventsCalls, 54);  // the inner events run every time

  desktop.SetTimer(TimerId::Net, 2, false);
  inner.clockMs += 10;
  desktop.DoEvents();
  EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace tumbra
