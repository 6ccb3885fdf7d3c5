// Reading a whole map file as the program does, without its window: the options first, then
// the grid in the size of the file's resolution, names and hi-scores, then the tables derived
// from the grid.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "app/layout.h"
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

  // True when the file loads; the map is then core.map.
  bool Read(const std::string& path) {
    if (!ReadINI(core, path)) return false;
    const ResolutionSize size = SizeForResolution(core.state.Settings.Resolution);
    auto fresh = std::make_unique<Map>();
    fresh->SetDimensions(size.cellsX, size.cellsY);
    HiScoreList scores{};
    if (!ReadMapDataInto(core, path, *fresh, scores)) return false;
    fresh->FinishUpLoad(core.rng, core.state.LastMapStamp);
    core.map = std::move(fresh);
    core.hiScores = scores;
    return true;
  }
};

}  // namespace tumbra::fuzz
