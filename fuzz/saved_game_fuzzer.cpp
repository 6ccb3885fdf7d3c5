// A saved game on any bytes, read and checked as "Load Saved Game" does against the map it was
// saved on: a file that cannot be read or does not fit the map is refused; one that fits is
// applied to a copy of the game, whose bookkeeping check then runs on whatever it holds.
#include <cstdlib>
#include <string>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbra;
  const fuzz::MapReading& map = SavedOn();
  const std::string path = fuzz::WriteInput(data, size, "Fuzz.sav");
  SavedGame saved;
  if (ReadSavedGame(path, saved).has_value()) return 0;
  if (SavedGameFitsMap(saved, *map.core.map) != 0) return 0;
  std::ostringstream messages;
  HeadlessPlatform platform(messages);
  GameCore trial(platform, 1);
  trial.state = map.core.state;
  *trial.map = *map.core.map;
  ApplySavedGame(trial, saved);
  CheckBookkeeping(trial);
  return 0;
}
