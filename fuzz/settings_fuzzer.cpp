// The settings file reader on any bytes: it never crashes, and every option it leaves is within
// its range.
#include <sstream>

#include "app/game.h"
#include "base/settings_table.h"
#include "fuzz_input.h"
#include "platform/headless_platform.h"
#include "rules/game_core.h"
#include "storage/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbra;
  const std::string path = fuzz::WriteInput(data, size, "Tumbra.ini");
  std::ostringstream messages;
  HeadlessPlatform platform(messages);
  GameCore g(platform, 1);
  ReadINI(g, path);
  for (const SettingKey& k : SettingKeys())
    if (k.member) fuzz::Expect(InRange(k, g.state.Settings.*(k.member)));
  return 0;
}
