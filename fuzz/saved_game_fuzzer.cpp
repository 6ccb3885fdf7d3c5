// A saved game on any bytes, read and checked as "Load Saved Game" does against the map it was
// saved on: a file that cannot be read or does not fit the map is refused; one that fits is
// applied to a copy of the game, whose bookkeeping check then runs on whatever it holds.
#include <cstdlib>
#include <string>

#include "core_snapshot.h"
#include "fuzz_input.h"
#include "map_file_reading.h"
#include "rules/bookkeeping.h"
#include "storage/game_file_read.h"
#include "storage/saved_game.h"

namespace {

// The map the seeds were saved on, read once: its path comes from the run script.
tumbra::fuzz::MapReading& SavedOn() {
  static tumbra::fuzz::MapReading* reading = [] {
    const char* path = std::getenv("TUMBRA_FUZZ_SAVED_MAP");
    tumbra::fuzz::Expect(path != nullptr && *path != '\0');
    auto* r = new tumbra::fuzz::MapReading;
    tumbra::fuzz::Expect(r->Read(path));
    return r;
  }();
  return *reading;
}

// The game a saved game is applied to, built once; before each file it is put back as the game
// the map was read into.
struct Trial {
  std::ostringstream messages;
  tumbra::HeadlessPlatform platform{messages};
  tumbra::GameCore core{platform, 1};
  const tumbra::fuzz::CoreSnapshot fresh{OnTheMap(core)};

  static const tumbra::GameCore& OnTheMap(tumbra::GameCore& g) {
    const tumbra::fuzz::MapReading& map = SavedOn();
    g.state = map.core.state;
    *g.map = *map.core.map;
    return g;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbra;
  static Trial trial;
  const std::string path = fuzz::WriteInput(data, size, "Fuzz.sav");
  SavedGame saved;
  if (ReadSavedGame(path, saved).has_value()) return 0;
  if (SavedGameFitsMap(saved, *SavedOn().core.map) != 0) return 0;
  trial.fresh.RestoreInto(trial.core);
  trial.messages.str({});
  ApplySavedGame(trial.core, saved);
  CheckBookkeeping(trial.core);
  return 0;
}
