/*
 * Checks that a map survives being written to a text file and read back, and that a file which
 * cannot be used changes nothing. The tests put a small map into a game, write it or lay down
 * bytes by hand in a temporary folder, read the result and compare. One reference section serves
 * both directions: the writer must produce exactly those bytes, and the damage cases split it into
 * lines, spoil one part and join it again. For refused files a snapshot from before the read is
 * compared with one from after it, and the scripted platform must have recorded exactly one error
 * message.
 */
#include "app/game.h"
#include "storage/map_file_read.h"
#include "storage/map_file_write.h"
#include "storage/map_file_name.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "base/program_info.h"
#include "map_text.h"
#include "platform/scripted_platform.h"
#include "storage/settings_file.h"
#include "storage_test_support.h"

namespace tumbra {
namespace {

using maptext::MapFromText;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Three countries, a lake in the middle column and a sea in the bottom corner:
//   1 1 a 2
//   1 3 a 2
//   3 3 b b
const std::vector<std::string> kWorld = {"11a2", "13a2", "33bb"};

// The list counts from 1 and the arrays from 0, so list[1] takes names[0]. The values sit on edges
// the file format has to carry: a name with blanks around it, the largest 32-bit score, and colour
// 12, where 13 is refused on reading.
HiScoreList SampleScores() {
  HiScoreList list{};
  const char* names[kNumHiScores] = {"  Ann ", "Quill", "Bo", "Nibbet", "Cy",
                                     "Dufla", "Di",    "Ed", "Fay",    "Gus"};
  const std::int32_t scores[kNumHiScores] = {2147483647, 97, 80, 77, 60, 55, 40, 33, 12, 5};
  const std::int16_t colors[kNumHiScores] = {3, 0, 12, 0, 1, 0, 11, 0, 7, 0};
  for (int i = 1; i <= kNumHiScores; ++i) {
    list[i] = HiScoreEntry{names[i - 1], scores[i - 1], colors[i - 1]};
  }
  return list;
}

// What a read may touch: counts, grid, names, per-country values, hi-score list, name, stamp.
struct MapSnapshot {
  std::int32_t countries = 0;
  std::int32_t lakeCode = 0;
  std::vector<std::int32_t> cells;
  std::vector<std::string> countryNames;
  std::vector<std::string> waterNames;
  std::vector<std::int32_t> troops;
  std::vector<std::int16_t> owners;
  std::string mapName;
  std::string mapStamp;
  HiScoreList scores;
  // The defaulted comparison takes in each member, so a new one is compared without more code, but
  // it proves nothing until Snap fills it.
  friend bool operator==(const MapSnapshot&, const MapSnapshot&) = default;
};

// Enough to see what a failed read changed.
void PrintTo(const MapSnapshot& s, std::ostream* os) {
  *os << "N=" << s.countries << " L=" << s.lakeCode << " name=" << s.mapName
      << " stamp=" << s.mapStamp << " cells=";
  for (const std::int32_t v : s.cells) *os << v << ".";
  *os << " countries=";
  for (const std::string& n : s.countryNames) *os << n << "|";
  *os << " waters=";
  // Troops, owners and scores 2 to 10 are not printed, so a difference in those can fail a test
  // with two texts that look the same.
  for (const std::string& n : s.waterNames) *os << n << "|";
  *os << " HI1=" << s.scores[1].HiScoreName << "," << s.scores[1].HiScoreValue;
}

// Copies the values out, so a later read into the same game cannot alter the snapshot. The cells
// go in row by row without the grid's width or height: a change of shape alone, with the same
// cells in the same order, would go unnoticed.
MapSnapshot Snap(const Game& g) {
  const Map& m = *g.map;
  MapSnapshot s;
  s.countries = m.NumberOfCountries();
  s.lakeCode = m.LakeCode;
  for (int y = 1; y <= m.Ysize(); ++y) {
    for (int x = 1; x <= m.Xsize(); ++x) s.cells.push_back(m.Cell(x, y));
  }
  for (int c = 1; c <= m.NumberOfCountries(); ++c) {
    s.countryNames.push_back(m.CountryName(c));
    s.troops.push_back(m.TroopCount(c));
    s.owners.push_back(m.Owner(c));
  }
  // Includes the spare name after the last body: the sample world has two bodies, lake code 1003
  // and three names.
  for (int w = 1; w <= m.NumberOfWaters(); ++w) s.waterNames.push_back(m.WaterName(w));
  s.mapName = m.MapName;
  s.mapStamp = m.MapStamp;
  s.scores = g.hiScores;
  return s;
}

std::vector<std::int32_t> Row(const Map& m, int y) {
  std::vector<std::int32_t> row;
  for (int x = 1; x <= m.Xsize(); ++x) row.push_back(m.Cell(x, y));
  return row;
}

// The last line gets its line end too, an empty entry becomes a bare line end, and no lines at all
// give an empty file.
std::string Join(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The wording comes from strerror, so the expected text follows the system the test runs on. On
// Linux, the tag "ReadMapData - " with ENOENT gives "ReadMapData - 2 - No such file or directory"
// after a line feed.
std::string ErrorLine(const std::string& tag, int number) {
  return "\n" + tag + std::to_string(number) + " - " + std::strerror(number);
}

class MapFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  ScriptedPlatform platform;
  // Has to stay below platform: members are built in the order they are declared, and the game is
  // built from the platform.
  Game game{platform, 7};

  void SetUp() override {
    // The snapshot tests expect DEBUG.map to turn up in this folder.
    game.state.ProgramFolder = folder.Root().string() + "/";
    SetPlayerDefaults(game.state);
    UseWorld(game);
  }

  // The sample world with names and a hi-score list, as a freshly made map holds it.
  static void UseWorld(Game& g) {
    *g.map = MapFromText(kWorld);
    Map& m = *g.map;
    m.CountryName(1) = "Alba";
    m.CountryName(2) = "Br\xE9" "o";  // Windows-1252 bytes pass through
    m.CountryName(3) = "Cor Vith";
    m.WaterName(1) = "Lake Mare";
    m.WaterName(2) = "Ost Sea";
    m.WaterName(3) = "Spare";  // the one past the last body, which no cell uses
    g.hiScores = SampleScores();
  }

  // Expects exactly one message since the list was last cleared, so a test that provokes several
  // errors must clear it in between.
  void ExpectOneFileError(const std::string& tag, int number) {
    // ASSERT leaves this helper at once, which keeps the next line from reading a first message
    // that does not exist. The calling test carries on.
    ASSERT_EQ(platform.messages.size(), 1u);
    const std::string& text = platform.messages[0].text;
    EXPECT_NE(text.find(ErrorLine(tag, number)), std::string::npos) << text;
    // Searching backwards from position 0 can only match at the very start, so this checks how the
    // message begins.
    EXPECT_EQ(text.rfind("A file error occurred.  Please Email ", 0), 0u) << text;
  }
};

// What the world from UseWorld must look like in a file. Cells are numbers each closed by a point;
// water bodies count from 1001, so "a" is 1001 and "b" 1002, and the lake code 1003 is one above
// the last in use. The Line constants further down count these lines, so adding or removing one
// here shifts them.
const std::string kWorldSection =
    "\r\n"
    "{Menu and Map Data}\r\n"
    "/home/ann/Maps/old world.map\r\n"
    " 3 \r\n"
    " 1003 \r\n"
    "{Map}\r\n"
    "1.1.1001.2.\r\n"
    "1.3.1001.2.\r\n"
    "3.3.1002.1002.\r\n"
    "{Country Names}\r\n"
    "Alba\r\n"
    "Br\xE9" "o\r\n"
    "Cor Vith\r\n"
    "{Water Names}\r\n"
    "Lake Mare\r\n"
    "Ost Sea\r\n"
    "Spare\r\n"
    "{Hi Scores}\r\n"
    "HI1=Ann,2147483647,3\r\n"
    "HI2=Quill,97,0\r\n"
    "HI3=Bo,80,12\r\n"
    "HI4=Nibbet,77,0\r\n"
    "HI5=Cy,60,1\r\n"
    "HI6=Dufla,55,0\r\n"
    "HI7=Di,40,11\r\n"
    "HI8=Ed,33,0\r\n"
    "HI9=Fay,12,7\r\n"
    "HI10=Gus,5,0\r\n";

// ---- Writing ------------------------------------------------------------------------------

TEST_F(MapFileTest, SectionBytesOfASmallMap) {
  // The section's third line repeats this name, so it must match the path in kWorldSection.
  game.map->MapName = "/home/ann/Maps/old world.map";
  EXPECT_EQ(MapDataSection(game), kWorldSection);
}

TEST_F(MapFileTest, NegativeCountTakesTheBlanksPlace) {
  game.map->LakeCode = -5;  // never a real map; only the number's layout is looked at
  const std::string section = MapDataSection(game);
  // A number that is not negative has a blank in front, as in " 3 "; a minus sign takes that
  // place, as in "-5 ".
  EXPECT_NE(section.find("\r\n 3 \r\n-5 \r\n{Map}\r\n"), std::string::npos) << section;
  // A lake code this low leaves no water bodies to name, so one heading directly follows the
  // other.
  EXPECT_NE(section.find("{Water Names}\r\n{Hi Scores}\r\n"), std::string::npos);
}

TEST_F(MapFileTest, WholeFileIsTheSettingsBlockThenTheSection) {
  const std::string path = folder.File("World.map");
  game.map->MapName = path;
  ASSERT_TRUE(WriteMapFile(game, path));
  EXPECT_TRUE(platform.messages.empty());
  // The block made the stamp; the same block and section follow one another.
  EXPECT_EQ(game.map->MapStamp, "12/15/2026 10:30:00");
  EXPECT_EQ(ReadBytes(path), MakeSettingsBlock(game, true) + MapDataSection(game));
  EXPECT_NE(ReadBytes(path).find("\r\nCreated=12/15/2026 10:30:00\r\n"), std::string::npos);
  // Nothing but the map itself may be left in the folder after a write.
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"World.map"});
}

TEST_F(MapFileTest, FailedWriteShowsTheErrorAndKeepsTheOldFile) {
  // The folder is never created, so opening the file for writing has to fail with ENOENT.
  const std::string missing = folder.File("no-such-folder/World.map");
  EXPECT_FALSE(WriteMapFile(game, missing));
  ExpectOneFileError("WriteMapData - ", ENOENT);

  platform.messages.clear();
  const std::string path = folder.File("World.map");
  ASSERT_TRUE(WriteMapFile(game, path));
  const std::string old = ReadBytes(path);
  // The name alone is 4000 bytes, far beyond the limit of 512 set below, so the write must break
  // off part way.
  game.map->CountryName(1) = std::string(4000, 'x');
  {
    // The disk "fills up" long before the new file is complete.
    testing::FileSizeLimit limit(512);
    EXPECT_FALSE(WriteMapFile(game, path));
  }
  ExpectOneFileError("WriteMapData - ", EFBIG);
  // The old bytes must be intact although the new file was already being written, and the listing
  // shows that no partial file stays behind.
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"World.map"});
}

// ---- Round trip ---------------------------------------------------------------------------

TEST_F(MapFileTest, WriteReadWriteIsByteIdenticalAndRestoresEverything) {
  // These values travel in the settings block in front of the section, so it takes ReadINI to
  // bring them back.
  game.state.Settings.Ships = 1;
  game.state.Settings.Resolution = 3;
  game.state.Settings.LandPct = 55;
  game.state.Players[2].PlayerName = "Zed";
  game.state.Players[2].PlayerColor = 11;
  game.state.Players[4].PlayerKind = kKindInactive;
  const std::string first = folder.File("World.map");
  game.map->MapName = first;
  ASSERT_TRUE(WriteMapFile(game, first));

  // Another program, another day, another map on screen; the loader's order of steps.
  ScriptedPlatform otherDesktop;
  otherDesktop.dateTime = "01/02/2031 08:00:00";
  Game other{otherDesktop, 99};
  SetPlayerDefaults(other.state);
  // The section holds no width or height. The reader fills a grid of the size the map already has,
  // so it must be 4 by 3 before the read.
  other.map->SetDimensions(4, 3);
  ASSERT_TRUE(ReadINI(other, first));
  ASSERT_TRUE(ReadMapData(other, first));
  // The stamp is handed over from LastMapStamp, so this comes after the reads. If a new stamp were
  // made instead, the other desktop's date of 2031 would show up in the comparison.
  other.map->FinishUpLoad(other.rng, other.state.LastMapStamp);
  EXPECT_TRUE(otherDesktop.messages.empty());

  MapSnapshot want = Snap(game);
  want.scores[1].HiScoreName = "Ann";  // written trimmed
  EXPECT_EQ(Snap(other), want);
  EXPECT_EQ(other.state.Settings.Ships, 1);
  EXPECT_EQ(other.state.Settings.Resolution, 3);
  EXPECT_EQ(other.state.Settings.LandPct, 55);
  EXPECT_EQ(other.state.Players[2].PlayerName, "Zed");
  EXPECT_EQ(other.state.Players[2].PlayerColor, 11);
  EXPECT_EQ(other.state.Players[4].PlayerKind, kKindInactive);

  const std::string second = folder.File("Again.map");
  ASSERT_TRUE(WriteMapFile(other, second));
  // The files can match under different names because the name line comes from MapName, which the
  // read set to the first path.
  EXPECT_EQ(ReadBytes(second), ReadBytes(first));
}

TEST_F(MapFileTest, MapWithoutWaterWritesNoWaterNamesAndReadsBackWithNone) {
  *game.map = MapFromText({"1122", "1332", "3332"});
  game.map->CountryName(1) = "A";
  game.map->CountryName(2) = "B";
  game.map->CountryName(3) = "C";
  const std::string path = folder.File("Dry.map");
  ASSERT_TRUE(WriteMapFile(game, path));
  EXPECT_NE(ReadBytes(path).find("\r\nC\r\n{Water Names}\r\n{Hi Scores}\r\nHI1="),
            std::string::npos);

  // Read over a map that has water and water names.
  Game other{platform, 3};
  // Gives the target three water names, which would still be there if the read did not clear them.
  UseWorld(other);
  ASSERT_TRUE(ReadMapData(other, path));
  EXPECT_EQ(other.map->LakeCode, 1001);
  // Lake code 1001 means that no body is in use; the one place left is the spare, and its name
  // must be empty.
  ASSERT_EQ(other.map->NumberOfWaters(), 1);
  EXPECT_EQ(other.map->WaterName(1), "");
  EXPECT_EQ(Row(*other.map, 3), (std::vector<std::int32_t>{3, 3, 3, 2}));
  EXPECT_EQ(other.map->CountryName(3), "C");
  EXPECT_TRUE(platform.messages.empty());
}

// ---- Reading ------------------------------------------------------------------------------

TEST_F(MapFileTest, ReadsLenientlyIgnoresTheNameLineAndTakesThePath) {
  const std::string path = folder.File("Hand Made.map");
  // Bends the format wherever the reader is meant to be tolerant. The count of 2 and the lake code
  // of 1002 still decide how many name lines follow: two countries, then one lake and the spare.
  WriteBytes(path,
             ";whatever comes first\r\n"
             "Created=1/1/2020 1:00:00\r\n"
             "{Map}\r\n"  // a heading before the marker is not the section
             "\r\n"
             "{Menu and Map Data}\n"  // LF alone ends a line too
             "C:\\Maps\\somewhere else.map\r\n"
             "   2\r\n"
             "\t1002.4 trailing text\r\n"
             "{Map}\r\n"
             "1.1.2.2.9.9.\r\n"    // cells past the width are ignored
             " 1. 1001.2.+2.\r\n"  // blanks and signs before a number are read through
             "2.2.2.2.\r\n"
             "{Country Names}\r\n"
             "Uno\r\n"
             "Dos\r\n"
             "{Water Names}\r\n"
             "Lake\r\n"
             "Spare\r\n"
             "{Hi Scores}\r\n"
             "HI1=Ann,50.5,2,extra\r\n"  // halves round to even
             "HI2=Bo\r\n"                // fewer fields: the last one stands for the rest
             "HI3=Cy,-7,0\r\n"
             "HI4=,0,0\r\n"
             "no equals sign\r\n"
             "HI6=F,6,12\r\n"
             "HI7=G,7,1\r\n"
             "HI8=H,8,1\r\n"
             "HI9=I,9,1\r\n"
             "HI10=J,10,1\r\n"
             "trailing lines are passed over\r\n");
  ASSERT_TRUE(ReadMapData(game, path));
  EXPECT_TRUE(platform.messages.empty());
  const Map& m = *game.map;
  EXPECT_EQ(m.MapName, path);
  EXPECT_EQ(m.NumberOfCountries(), 2);
  EXPECT_EQ(m.LakeCode, 1002);
  // The two 9s in this row would be refused as cells, since there are only two countries, but they
  // lie beyond the four columns.
  EXPECT_EQ(Row(m, 1), (std::vector<std::int32_t>{1, 1, 2, 2}));
  EXPECT_EQ(Row(m, 2), (std::vector<std::int32_t>{1, 1001, 2, 2}));
  EXPECT_EQ(Row(m, 3), (std::vector<std::int32_t>{2, 2, 2, 2}));
  EXPECT_EQ(m.CountryName(1), "Uno");
  EXPECT_EQ(m.CountryName(2), "Dos");
  EXPECT_EQ(m.WaterName(1), "Lake");
  EXPECT_EQ(m.WaterName(2), "Spare");
  // 50.5 lies halfway and goes to the even 50, where 51.5 would go to 52. The fourth field is
  // ignored.
  EXPECT_EQ(game.hiScores[1], (HiScoreEntry{"Ann", 50, 2}));
  // With "Bo" as the only field, it is also taken for the score and the colour, and as a number it
  // reads as 0.
  EXPECT_EQ(game.hiScores[2], (HiScoreEntry{"Bo", 0, 0}));
  EXPECT_EQ(game.hiScores[3], (HiScoreEntry{"Cy", -7, 0}));
  EXPECT_EQ(game.hiScores[4], (HiScoreEntry{"", 0, 0}));
  // The line without an equals sign uses up place 5 with an empty entry, so the sixth line still
  // lands in place 6.
  EXPECT_EQ(game.hiScores[5], (HiScoreEntry{"", 0, 0}));
  EXPECT_EQ(game.hiScores[6], (HiScoreEntry{"F", 6, 12}));
  EXPECT_EQ(game.hiScores[10], (HiScoreEntry{"J", 10, 1}));
}

TEST_F(MapFileTest, EmptyRowLineKeepsThatRow) {
  // On screen before the load: N = 3, no water.
  *game.map = MapFromText({"2222", "3333", "1111"});
  std::string bytes = kWorldSection;
  const std::string row2 = "1.3.1001.2.\r\n";
  // The line is emptied, not removed, so the next row still falls on row 3. Row 2 then keeps 3 3 3
  // 3 from the map on screen.
  bytes.replace(bytes.find(row2), row2.size(), "\r\n");
  const std::string path = folder.File("Gap.map");
  WriteBytes(path, bytes);

  ASSERT_TRUE(ReadMapData(game, path));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(Row(*game.map, 1), (std::vector<std::int32_t>{1, 1, 1001, 2}));
  EXPECT_EQ(Row(*game.map, 2), (std::vector<std::int32_t>{3, 3, 3, 3}));
  EXPECT_EQ(Row(*game.map, 3), (std::vector<std::int32_t>{3, 3, 1002, 1002}));
}

TEST_F(MapFileTest, LaterSectionStartsOverOnTheGridTheFirstLeft) {
  const std::string later =
      "\r\n{Menu and Map Data}\r\nsecond\r\n 2 \r\n 1001 \r\n{Map}\r\n"
      "2.2.2.2.\r\n"
      "\r\n"  // keeps the first section's row 2 ...
      "1.1.1.1.\r\n"
      "{Country Names}\r\nEins\r\nZwei\r\n{Water Names}\r\n{Hi Scores}\r\n"
      "HI1=Z,1,1\r\nHI2=Z,1,1\r\nHI3=Z,1,1\r\nHI4=Z,1,1\r\nHI5=Z,1,1\r\n"
      "HI6=Z,1,1\r\nHI7=Z,1,1\r\nHI8=Z,1,1\r\nHI9=Z,1,1\r\nHI10=Z,1,1\r\n";
  const std::string path = folder.File("Twice.map");

  // ... which holds water the second section's lake code no longer has: refused whole.
  WriteBytes(path, kWorldSection + later);
  const MapSnapshot before = Snap(game);
  // Row 2 still holds 1 3 1001 2 from the first section. The second allows two countries and no
  // water, so both the 3 and the 1001 are out of range.
  EXPECT_FALSE(ReadMapData(game, path));
  ExpectOneFileError("ReadMapData - ", EINVAL);
  EXPECT_EQ(Snap(game), before);

  // With a first section whose row 2 is land, the second section's map is the result.
  platform.messages.clear();
  std::string first = kWorldSection;
  const std::string row2 = "1.3.1001.2.\r\n";
  // 1 2 2 2 stays within the second section's two countries, so the kept row is now valid.
  first.replace(first.find(row2), row2.size(), "1.2.2.2.\r\n");
  WriteBytes(path, first + later);
  ASSERT_TRUE(ReadMapData(game, path));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(game.map->NumberOfCountries(), 2);
  EXPECT_EQ(game.map->LakeCode, 1001);
  EXPECT_EQ(Row(*game.map, 2), (std::vector<std::int32_t>{1, 2, 2, 2}));
  EXPECT_EQ(game.map->CountryName(2), "Zwei");
  EXPECT_EQ(game.hiScores[10], (HiScoreEntry{"Z", 1, 1}));
}

TEST_F(MapFileTest, UnreadableFileShowsTheSystemErrorAndChangesNothing) {
  const MapSnapshot before = Snap(game);
  EXPECT_FALSE(ReadMapData(game, folder.File("missing.map")));
  ExpectOneFileError("ReadMapData - ", ENOENT);
  EXPECT_EQ(Snap(game), before);
}

// ---- Damaged files ------------------------------------------------------------------------

// Line numbers (0-based) of kWorldSection as lines, after one settings line in front.
enum Line {
  kMarkerLine = 2,
  kCountLine = 4,
  kLakeLine = 5,
  kMapHeading = 6,
  kRow1 = 7,
  kRow2 = 8,
  kRow3 = 9,
  kCountryHeading = 10,
  // Each block's last line is its heading plus its length: 10 + 3 country names here, 14 + 3 water
  // names and 18 + 10 scores below.
  kLastCountryName = 13,
  kWaterHeading = 14,
  kLastWaterName = 17,
  kHiScoreHeading = 18,
  kLastHiScore = 28,
};

// Cuts the text at each line end. As the section ends with one, nothing is lost when the loop
// stops, and the result has 29 lines, numbered 0 to 28.
std::vector<std::string> GoodLines() {
  std::vector<std::string> lines = {"Created=1/1/2020 1:00:00"};
  std::string rest = kWorldSection;
  for (std::size_t end; (end = rest.find("\r\n")) != std::string::npos;) {
    lines.push_back(rest.substr(0, end));
    rest.erase(0, end + 2);
  }
  return lines;
}

struct DamageCase {
  const char* what;
  std::function<void(std::vector<std::string>&)> damage;
  // ENODATA stands for a file that ends too soon or has no marker, EINVAL for a line that is there
  // but cannot be accepted.
  int error;
};

// Replaces a line without moving the others. The line must exist, as the index is not checked.
auto Set(int line, std::string text) {
  return [line, text](std::vector<std::string>& lines) { lines[line] = text; };
}
auto EndAfter(int line) {
  return [line](std::vector<std::string>& lines) { lines.resize(line + 1); };
}

TEST_F(MapFileTest, DamagedFileShowsOneErrorAndChangesNothing) {
  // Before the load: four countries, one lake, with owners and troops in play.
  *game.map = MapFromText({"4444", "1212", "a3a3"});
  // The map in play differs from the file in counts, names, owners, troops, stamp and scores, so
  // even a read that is only partly applied would show.
  game.map->CountryName(4) = "Vierland";
  game.map->WaterName(1) = "Inner Sea";
  game.map->Owner(2) = 3;
  game.map->TroopCount(2) = 17;
  game.map->MapName = "/maps/current.map";
  game.map->MapStamp = "1/2/2026 3:04:05";
  game.hiScores[1] = HiScoreEntry{"Keep", 1234, 5};

  // Some values sit just past an edge. 4294967299 is 2^32 + 3 and would pass as a count of 3 if it
  // were cut to 32 bits. Twelve cells hold at most twelve water bodies, codes 1001 to 1012, so
  // 1013 is the highest lake code that makes sense and 1014 is one too many. Lake code 1002 is too
  // low because the bottom row uses 1002 itself.
  const std::vector<DamageCase> cases = {
      {"grid ends early", EndAfter(kRow2), ENODATA},
      {"a row line missing", [](auto& l) { l.erase(l.begin() + kRow3); }, EINVAL},
      {"a row with fewer cells", Set(kRow2, "1.3.1001."), EINVAL},
      {"a last cell without its point", Set(kRow2, "1.3.1001.2"), EINVAL},
      // A grid written for another resolution has more rows, or fewer: the rest would be read
      // as names, or a heading as a row.
      {"a row more than the resolution has",
       [](auto& l) { l.insert(l.begin() + kCountryHeading, "3.3.1002.1002."); }, EINVAL},
      {"the grid's heading out of place", Set(kMapHeading, "1.1.1001.2."), EINVAL},
      {"the country names' heading out of place", Set(kCountryHeading, "Alba"), EINVAL},
      {"the water names' heading out of place", Set(kWaterHeading, "{Hi Scores}"), EINVAL},
      {"the hi scores' heading out of place", Set(kHiScoreHeading, ""), EINVAL},
      {"an empty cell", Set(kRow2, "1..1001.2."), EINVAL},
      {"cell 0", Set(kRow1, "0.1.1001.2."), EINVAL},
      {"cell above N", Set(kRow1, "4.1.1001.2."), EINVAL},
      {"cell 999", Set(kRow1, "999.1.1001.2."), EINVAL},
      {"cell 1000", Set(kRow1, "1000.1.1001.2."), EINVAL},
      {"cell at the lake code", Set(kRow1, "1.1.1003.2."), EINVAL},
      {"cell above the lake code", Set(kRow1, "1.1.1004.2."), EINVAL},
      {"negative cell", Set(kRow1, "-37.1.1001.2."), EINVAL},
      {"cell beyond 32 bits", Set(kRow1, "99999999999.1.1001.2."), EINVAL},
      {"cell not a number", Set(kRow1, "x.1.1001.2."), EINVAL},
      {"empty row keeping a country the file lacks",
       [](auto& l) {
         // The file has three countries, so the kept 4s are out of range.
         l[kRow1] = "";  // keeps 4 4 4 4
       },
       EINVAL},
      {"N = 0", Set(kCountLine, " 0 "), EINVAL},
      {"N = 999", Set(kCountLine, " 999 "), EINVAL},
      {"N = -3", Set(kCountLine, "-3 "), EINVAL},
      {"N not a number", Set(kCountLine, "three"), EINVAL},
      {"N beyond 32 bits", Set(kCountLine, " 4294967299 "), EINVAL},
      {"L = 1000", Set(kLakeLine, " 1000 "), EINVAL},
      {"L = 1001 with water in the grid", Set(kLakeLine, " 1001 "), EINVAL},
      {"L above one body per cell", Set(kLakeLine, " 1014 "), EINVAL},
      {"L lower than the water codes used", Set(kLakeLine, " 1002 "), EINVAL},
      {"country names cut short", EndAfter(kLastCountryName - 1), ENODATA},
      {"water names cut short", EndAfter(kLastWaterName - 1), ENODATA},
      {"water heading missing at the end", EndAfter(kLastCountryName), ENODATA},
      {"hi scores cut short", EndAfter(kLastHiScore - 1), ENODATA},
      {"hi-score heading missing at the end", EndAfter(kLastWaterName), ENODATA},
      {"hi score beyond 32 bits", Set(kLastHiScore, "HI10=Gus,2147483648,0"), EINVAL},
      {"hi-score colour 13", Set(kLastHiScore, "HI10=Gus,5,13"), EINVAL},
      {"hi-score colour -1", Set(kLastHiScore, "HI10=Gus,5,-1"), EINVAL},
      {"ends after the marker", EndAfter(kMarkerLine), ENODATA},
      {"ends after N", EndAfter(kCountLine), ENODATA},
      {"missing marker", Set(kMarkerLine, "{Menu and Map Data} "), ENODATA},
      {"garbage text",
       [](auto& l) { l = {"\x01\xff\xfe garbage", "", "{Map}", "1.2.3.", "HI1=a,b,c"}; },
       ENODATA},
      {"empty file", [](auto& l) { l.clear(); }, ENODATA},
      {"a good section, then a damaged one",
       [](auto& l) {
         // Copied first so that the section in front stays good; a vector also may not insert a
         // range of its own elements. What the good section gave must be dropped along with the
         // damaged one.
         std::vector<std::string> again = l;
         again[kRow3] = "3.3.1002.";
         l.insert(l.end(), again.begin(), again.end());
       },
       EINVAL},
  };

  // Taken once for all cases, because each of them must leave the game exactly like this.
  const MapSnapshot before = Snap(game);
  const std::string path = folder.File("Damaged.map");
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh set of lines each time, so damage never adds up from case to case.
    std::vector<std::string> lines = GoodLines();
    c.damage(lines);
    WriteBytes(path, Join(lines));
    platform.messages.clear();
    EXPECT_FALSE(ReadMapData(game, path));
    ExpectOneFileError("ReadMapData - ", c.error);
    EXPECT_EQ(Snap(game), before);
  }

  // The undamaged file is read, so every case above failed for its own damage.
  platform.messages.clear();
  WriteBytes(path, Join(GoodLines()));
  EXPECT_TRUE(ReadMapData(game, path));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_NE(Snap(game), before);
}

TEST_F(MapFileTest, ACountryWithMoreNeighboursThanItsListHoldsIsRefused) {
  // Country 1 runs along the top with one neighbour under each of its cells: 20 fit in its
  // list, 21 do not (water codes count as well).
  struct Case {
    const char* below;
    bool reads;
  };
  // 2 to 9 are eight neighbours and A to L twelve more, which makes 20. M is the 21st; in the last
  // case A to K make 19, and the lakes a and b bring it to 21.
  const Case cases[] = {
      {"23456789ABCDEFGHIJKL", true},
      {"23456789ABCDEFGHIJKLM", false},
      {"23456789ABCDEFGHIJKab", false},
  };
  const std::string path = folder.File("Crowded.map");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.below);
    const std::string top(std::string(c.below).size(), '1');
    *game.map = MapFromText({top, c.below});
    // Writing succeeds for the crowded maps too; the limit is enforced when the file is read.
    ASSERT_TRUE(WriteMapFile(game, path));
    // What the program holds when it reads: another map of the same size.
    *game.map = MapFromText({top, top});
    const MapSnapshot before = Snap(game);
    platform.messages.clear();
    EXPECT_EQ(ReadMapData(game, path), c.reads);
    if (c.reads) {
      EXPECT_TRUE(platform.messages.empty());
      EXPECT_EQ(Row(*game.map, 2).size(), top.size());
      // Country 1 along the top plus one country under each of its 20 cells makes 21.
      EXPECT_EQ(game.map->NumberOfCountries(), static_cast<int>(top.size()) + 1);
    } else {
      ExpectOneFileError("ReadMapData - ", EINVAL);
      EXPECT_EQ(Snap(game), before);
    }
  }
}

// ---- Snapshot -----------------------------------------------------------------------------

TEST_F(MapFileTest, SnapshotGoesToDebugMapAndKeepsTheMapName) {
  game.map->MapName = "/home/ann/Maps/World.map";
  ASSERT_TRUE(WriteStartSnapshot(game));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"DEBUG.map"});
  // The snapshot's own file name must not replace the map's, or a later save would be given the
  // wrong name line.
  EXPECT_EQ(game.map->MapName, "/home/ann/Maps/World.map");
  EXPECT_EQ(game.map->MapStamp, "12/15/2026 10:30:00");
  const std::string first = ReadBytes(folder.File("DEBUG.map"));
  EXPECT_NE(first.find("\r\nCreated=12/15/2026 10:30:00\r\n"), std::string::npos);
  EXPECT_NE(first.find("{Menu and Map Data}\r\n/home/ann/Maps/World.map\r\n"),
            std::string::npos);

  // The stamp is the map's from now on: a later snapshot and a save keep it.
  platform.dateTime = "03/04/2027 11:12:13";
  // The changed name proves that the second snapshot was really written anew, while the stamp
  // stayed.
  game.map->CountryName(1) = "Renamed";
  ASSERT_TRUE(WriteStartSnapshot(game));
  const std::string second = ReadBytes(folder.File("DEBUG.map"));
  EXPECT_NE(second.find("\r\nCreated=12/15/2026 10:30:00\r\n"), std::string::npos);
  EXPECT_NE(second.find("\r\nRenamed\r\n"), std::string::npos);
  ASSERT_TRUE(WriteMapFile(game, folder.File("Saved.map")));
  // MapName is still the path of World.map, so the name line, and with it the whole file, equals
  // the snapshot.
  EXPECT_EQ(ReadBytes(folder.File("Saved.map")), second);
  EXPECT_EQ(game.map->MapStamp, "12/15/2026 10:30:00");
}

TEST_F(MapFileTest, SnapshotIntoAMissingProgramFolderFails) {
  // A folder that was never made, so the snapshot fails in the same way as an ordinary write.
  game.state.ProgramFolder = folder.File("gone") + "/";
  EXPECT_FALSE(WriteStartSnapshot(game));
  ExpectOneFileError("WriteMapData - ", ENOENT);
}

// ---- BaseName -----------------------------------------------------------------------------

TEST(MapFileBaseName, FileNameWithoutFolderAndExtension) {
  // The result is what lies between the last slash or backslash and the last point, so "Old
  // World.v2.map" in a folder gives "Old World.v2". A path without a folder, or whose last point
  // comes before the last separator, is returned whole.
  const struct {
    const char* path;
    const char* want;
  } cases[] = {
      {"/home/ann/Maps/World.map", "World"},
      {"C:\\Tumbra\\Maps\\World.map", "World"},
      {"C:\\Tumbra/Maps\\Old World.v2.map", "Old World.v2"},
      {"/home/ann/Maps/World", "World"},          // no "." at all
      {"/home/ann/my.maps/World", "/home/ann/my.maps/World"},  // last "." in a folder name
      {"World.map", "World.map"},                 // no folder: whole
      {"World", "World"},
      {"/home/ann/Maps/.map", ""},
      {"/home/ann/Maps/", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BaseName(c.path), c.want) << c.path;
}

}  // namespace
}  // namespace tumbra
