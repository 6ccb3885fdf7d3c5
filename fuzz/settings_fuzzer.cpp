// The settings file reader on any bytes: it never crashes, and every option it leaves is within
// its range.
#include <sstream>

#include "base/settings_table.h"
#include "core_snapshot.h"
#include "fuzz_input.h"
#include "platform/headless_platform.h"
#include "rules/game_core.h"
#include "storage/settings_file.h"

namespace {

// One game for the whole run, put back as it was built before each file.
struct Reading {
  std::ostringstream messages;
  tumbra::HeadlessPlatform platform{messages};
  tumbra::GameCore core{platform, 1};
  const tumbra::fuzz::CoreSnapshot fresh{core};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbra;
  static Reading reading;
  const std::string path = fuzz::WriteInput(data, size, "Tumbra.ini");
  reading.fresh.RestoreInto(reading.core);
  reading.messages.str({});
  GameCore& g = reading.core;
  ReadINI(g, path);
  for (const SettingKey& k : SettingKeys())
    if (k.member) fuzz::Expect(InRange(k, g.state.Settings.*(k.member)));
  return 0;
}
