// Reading a whole map file as the program does, without its window: the options first, then
// the grid in the size of the file's resolution, names and hi-scores, then the tables derived
// from the grid. The reading's game is built once and put back before each file.
#pragma once

#include <sstream>
#include <string>

#include "app/layout.h"
#include "core_snapshot.h"
#include "map/map.h"
#include "platform/headless_platform.h"
#include "rules/game_core.h"
#include "storage/map_file_read.h"
#include "storage/settings_file.h"

namespace tumbra::fuzz {

struct MapReading {
  std::ostringstream messages;
  HeadlessPlatform platform{messages};
  GameCore core{platform, 1};
  const CoreSnapshot fresh{core};

  // True when the file loads; the map is then core.map.
  bool Read(const std::string& path) {
    fresh.RestoreInto(core);
    messages.str({});
    if (!ReadINI(core, path)) return false;
    const ResolutionSize size = SizeForResolution(core.state.Settings.Resolution);
    Map read = fresh.map;
    read.SetDimensions(size.cellsX, size.cellsY);
    HiScoreList scores{};
    if (!ReadMapDataInto(core, path, read, scores)) return false;
    read.FinishUpLoad(core.rng, core.state.LastMapStamp);
    *core.map = std::move(read);
    core.hiScores = scores;
    return true;
  }
};

}  // namespace tumbra::fuzz
