#include "storage/map_file_read.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/colors.h"
#include "storage/file_error.h"
#include "rules/game_core.h"
#include "storage/text_fields.h"
#include "storage/text_file.h"

namespace tumbra {

namespace {

constexpr const char* kReadTag = "ReadMapData - ";
constexpr const char* kMarker = "{Menu and Map Data}";

// Why a read stopped: a value the game cannot use, or a file that ends (or never starts) where
// map data should be.
constexpr int kBadData = EINVAL;
constexpr int kMissingData = ENODATA;

class LineCursor {
 public:
  explicit LineCursor(const std::vector<std::string>& lines) : lines_(lines) {}

  // The next line, or nothing at the end of the file.
  const std::string* Next() { return pos_ < lines_.size() ? &lines_[pos_++] : nullptr; }

  // Passes over lines up to and including the next section marker; false at the end.
  bool SkipToMarker() {
    while (const std::string* line = Next()) {
      if (*line == kMarker) return true;
    }
    return false;
  }

 private:
  const std::vector<std::string>& lines_;
  std::size_t pos_ = 0;
};

// A number line of the section head, checked against low..high.
std::optional<std::int32_t> ReadCount(const std::string& line, std::int32_t low,
                                      std::int32_t high) {
  const std::optional<std::int32_t> n = ReadNumber32(line);
  if (!n || *n < low || *n > high) return std::nullopt;
  return n;
}

// One grid row: Xsize cells, each the text before its "."; text after the last needed cell
// is ignored. Values are checked once the whole grid is in.
bool ReadRow(const std::string& line, int y, Map& map) {
  std::size_t pos = 0;
  for (int x = 1; x <= map.Xsize(); ++x) {
    const std::size_t dot = line.find('.', pos);
    if (dot == std::string::npos) return false;
    const std::optional<std::int32_t> value =
        ReadNumber32(std::string_view(line).substr(pos, dot - pos));
    if (!value) return false;
    map.SetCell(x, y, *value);
    pos = dot + 1;
  }
  return true;
}

// The next line, which must be the heading `heading`. A grid of more or fewer rows than the
// file's resolution gives (every resolution has a height of its own) runs into a heading here
// or reads one as a row, so a grid that does not fit is refused instead of its rows being
// taken for names.
int ExpectHeading(LineCursor& in, const char* heading) {
  const std::string* line = in.Next();
  if (line == nullptr) return kMissingData;
  return *line == heading ? 0 : kBadData;
}

// Reads `count` lines into names 1..count.
template <typename NameAt>
int ReadNames(LineCursor& in, int count, NameAt nameAt) {
  for (int i = 1; i <= count; ++i) {
    const std::string* line = in.Next();
    if (line == nullptr) return kMissingData;
    nameAt(i) = *line;
  }
  return 0;
}

int ReadHiScore(const std::string& line, HiScoreEntry& entry) {
  const std::string value = ValueOf(line);
  const std::optional<std::int32_t> score = ReadNumber32(GetField(value, 2));
  const std::optional<std::int32_t> color = ReadNumber32(GetField(value, 3));
  if (!score || !color || *color < 0 || *color > kNumColors) return kBadData;
  entry.HiScoreName = GetField(value, 1);
  entry.HiScoreValue = *score;
  entry.HiScoreColor = static_cast<std::int16_t>(*color);
  return 0;
}

// One section, from the line after its marker to its last hi-score line. Returns 0 or the
// error number.
int ReadSection(LineCursor& in, Map& map, HiScoreList& scores) {
  if (in.Next() == nullptr) return kMissingData;  // the map name: the path is used instead
  const std::string* countLine = in.Next();
  const std::string* lakeLine = countLine == nullptr ? nullptr : in.Next();
  if (lakeLine == nullptr) return kMissingData;
  // Every body of water needs a cell of its own, so the grid bounds the lake code.
  const std::int32_t maxLakeCode = Map::kFirstWaterCode + map.Xsize() * map.Ysize();
  const std::optional<std::int32_t> countries = ReadCount(*countLine, 1, Map::kMaxCountries);
  const std::optional<std::int32_t> lakeCode =
      ReadCount(*lakeLine, Map::kFirstWaterCode, maxLakeCode);
  if (!countries || !lakeCode) return kBadData;
  if (!map.RedimensionStuff(*countries, *lakeCode)) return kBadData;

  if (const int error = ExpectHeading(in, "{Map}")) return error;
  for (int y = 1; y <= map.Ysize(); ++y) {
    const std::string* row = in.Next();
    if (row == nullptr) return kMissingData;
    if (row->empty()) continue;  // an empty row line keeps what the row held
    if (!ReadRow(*row, y, map)) return kBadData;
  }

  if (const int error = ExpectHeading(in, "{Country Names}")) return error;
  if (const int error = ReadNames(in, *countries, [&](int c) -> std::string& {
        return map.CountryName(c);
      })) {
    return error;
  }
  if (const int error = ExpectHeading(in, "{Water Names}")) return error;
  if (*lakeCode > Map::kFirstWaterCode) {
    if (const int error = ReadNames(in, map.NumberOfWaters(), [&](int w) -> std::string& {
          return map.WaterName(w);
        })) {
      return error;
    }
  }

  if (const int error = ExpectHeading(in, "{Hi Scores}")) return error;
  for (int i = 1; i <= kNumHiScores; ++i) {
    const std::string* line = in.Next();
    if (line == nullptr) return kMissingData;
    if (const int error = ReadHiScore(*line, scores[i])) return error;
  }
  return 0;
}

// Every cell a country of the map or one of its water bodies; rows kept from before the read
// are checked too, since they may not fit the new counts.
bool GridFits(const Map& map) {
  for (int y = 1; y <= map.Ysize(); ++y) {
    for (int x = 1; x <= map.Xsize(); ++x) {
      const std::int32_t v = map.Cell(x, y);
      const bool land = v >= 1 && v <= map.NumberOfCountries();
      const bool water = v >= Map::kFirstWaterCode && v < map.LakeCode;
      if (!land && !water) return false;
    }
  }
  return true;
}

bool Fail(GameCore& g, int number) {
  ShowFileError(g, kReadTag, number, std::strerror(number));
  return false;
}

}  // namespace

bool ReadMapDataInto(GameCore& g, const std::string& path, Map& map, HiScoreList& scores) {
  std::vector<std::string> lines;
  if (const std::optional<FileError> error = ReadTextLines(path, lines)) {
    ShowFileError(g, kReadTag, error->number, error->description);
    return false;
  }
  // Read into copies and hand them over only when the file checks out whole, so a damaged or
  // hostile file leaves the caller's map and list as they were.
  Map fresh = map;
  HiScoreList freshScores = scores;
  LineCursor in(lines);
  bool found = false;
  // A later section starts over and wins, as it did when sections were read one by one.
  while (in.SkipToMarker()) {
    found = true;
    if (const int error = ReadSection(in, fresh, freshScores)) return Fail(g, error);
  }
  if (!found) return Fail(g, kMissingData);
  if (!GridFits(fresh)) return Fail(g, kBadData);
  // A country with more neighbours than its list holds would leave the support tables empty
  // and the game without a move that works; such a map is refused like any damaged one.
  if (!fresh.BuildNeighbors()) return Fail(g, kBadData);

  fresh.MapName = path;
  map = std::move(fresh);
  scores = std::move(freshScores);
  return true;
}

bool ReadMapData(GameCore& g, const std::string& path) {
  // The current map is where an empty row line's contents come from.
  return ReadMapDataInto(g, path, *g.map, g.hiScores);
}

}  // namespace tumbra
