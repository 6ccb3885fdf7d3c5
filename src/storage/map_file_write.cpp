#include "storage/map_file_write.h"

#include <optional>
#include <string>

#include "storage/file_error.h"
#include "rules/game_core.h"
#include "storage/settings_file.h"
#include "storage/text_file.h"

namespace tumbra {

namespace {

constexpr const char* kWriteTag = "WriteMapData - ";
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kSnapshotName = "DEBUG.map";

// A count with its sign position: one blank for a positive number, the "-" otherwise, and one
// blank after it.
std::string SignedCount(std::int32_t n) {
  return (n < 0 ? "" : " ") + std::to_string(n) + " ";
}

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string MapDataSection(const GameCore& g) {
  const Map& map = *g.map;
  std::string out;
  auto line = [&out](const std::string& text) { out += text + kLineEnd; };

  line("");
  line("{Menu and Map Data}");
  line(map.MapName);
  line(SignedCount(map.NumberOfCountries()));
  line(SignedCount(map.LakeCode));
  line("{Map}");
  for (int y = 1; y <= map.Ysize(); ++y) {
    std::string row;
    for (int x = 1; x <= map.Xsize(); ++x) row += std::to_string(map.Cell(x, y)) + ".";
    line(row);
  }
  line("{Country Names}");
  for (int c = 1; c <= map.NumberOfCountries(); ++c) line(map.CountryName(c));
  line("{Water Names}");
  // A map without water has no water names at all, not even the spare one.
  if (map.LakeCode > Map::kFirstWaterCode) {
    for (int w = 1; w <= map.NumberOfWaters(); ++w) line(map.WaterName(w));
  }
  line("{Hi Scores}");
  for (int i = 1; i <= kNumHiScores; ++i) {
    const HiScoreEntry& e = g.hiScores[i];
    line("HI" + std::to_string(i) + "=" + TrimBlanks(e.HiScoreName) + "," +
         std::to_string(e.HiScoreValue) + "," + std::to_string(e.HiScoreColor));
  }
  return out;
}

bool WriteMapFile(GameCore& g, const std::string& path) {
  // The block comes first: it gives a map without a stamp its stamp.
  const std::string bytes = MakeSettingsBlock(g, true) + MapDataSection(g);
  if (const std::optional<FileError> error = WriteFileReplacing(path, bytes)) {
    ShowFileError(g, kWriteTag, error->number, error->description);
    return false;
  }
  return true;
}

bool WriteStartSnapshot(GameCore& g) {
  std::string folder = g.state.PlayerFolder();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return WriteMapFile(g, folder + kSnapshotName);
}

}  // namespace tumbra
