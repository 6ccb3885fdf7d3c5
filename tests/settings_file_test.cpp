/*
 * Tests the reading and writing of the settings text through real files in a scratch folder. The
 * usual path is to write lines to disk, read them into a game, write the game out again and
 * compare entries as text, so that parser, fallback rules and writer are checked together. Errors
 * show up as messages recorded by the scripted platform, and side effects show up in the menu
 * items, the animation timer and the map stamps. Reads into one game build on each other, so tests
 * that need start values for every case make a fresh game.
 */
#include "app/game.h"
#include "app/preference_menus.h"
#include "app/settings_read.h"
#include "storage/settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/program_info.h"
#include "platform/scripted_platform.h"
#include "storage/text_fields.h"
#include "storage_test_support.h"

namespace tumbra {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The file a fresh program writes, byte for byte.
const std::string kHead = std::string(";") + kProgramCredit + "\r\n;" + kWebAddress + "\r\n;" +
                          kSupportEmail + "\r\n";
// Kept apart from the head because a map file has its Created line between the two. It opens with
// the blank line that follows the head or that entry.
const std::string kFreshBody =
    "\r\n"
    ";Terraform\r\n"
    "CountrySize=90\r\n"
    "CountryProportions=40\r\n"
    "CountryShapes=60\r\n"
    "MinLakeSize=10\r\n"
    "LandPct=70\r\n"
    "Islands=2\r\n"
    "\r\n"
    ";Options\r\n"
    "InitTroopPl=3\r\n"
    "InitTroopCt=2\r\n"
    "BonusTroops=3\r\n"
    "Ships=3\r\n"
    "Ports=2\r\n"
    "Conquer=2\r\n"
    "Events=2\r\n"
    "1stTurn=1\r\n"
    "HQSelect=1\r\n"
    "\r\n"
    ";Preferences\r\n"
    "Borders=5\r\n"
    "Sound=1\r\n"
    "AISpeed=3\r\n"
    "AnimSpeed=20\r\n"
    "Explosions=1\r\n"
    "Waves=1\r\n"
    "UnoccupiedColor=6\r\n"
    "Flashing=1\r\n"
    "Resolution=2\r\n"
    "Prompt=1\r\n"
    "\r\n"
    ";Players\r\n"
    "Player1=Player 1,1,1,1\r\n"
    "Player2=Player 2,3,2,1\r\n"
    "Player3=Player 3,5,2,1\r\n"
    "Player4=Player 4,9,2,1\r\n"
    "Player5=Player 5,7,2,1\r\n"
    "Player6=Player 6,4,2,1\r\n";

// Every value changed from its start value, in the canonical layout; a player set the dialogs
// allow, with an unoccupied colour no slot wears.
const std::string kChangedBody =
    "\r\n"
    ";Terraform\r\n"
    "CountrySize=120\r\n"
    "CountryProportions=15\r\n"
    "CountryShapes=95\r\n"
    "MinLakeSize=0\r\n"
    "LandPct=35\r\n"
    "Islands=3\r\n"
    "\r\n"
    ";Options\r\n"
    "InitTroopPl=5\r\n"
    "InitTroopCt=1\r\n"
    "BonusTroops=0\r\n"
    "Ships=4\r\n"
    "Ports=4\r\n"
    "Conquer=5\r\n"
    "Events=3\r\n"
    "1stTurn=7\r\n"
    "HQSelect=2\r\n"
    "\r\n"
    ";Preferences\r\n"
    "Borders=2\r\n"
    "Sound=2\r\n"
    "AISpeed=1\r\n"
    "AnimSpeed=45\r\n"
    "Explosions=0\r\n"
    "Waves=0\r\n"
    "UnoccupiedColor=3\r\n"
    "Flashing=0\r\n"
    "Resolution=3\r\n"
    "Prompt=0\r\n"
    "\r\n"
    ";Players\r\n"
    "Player1=Ann,2,2,7\r\n"
    "Player2=Bo\xe9,6,0,12\r\n"
    "Player3=Cy,8,1,3\r\n"
    "Player4=Dee Dee,10,3,4\r\n"
    "Player5=Ed,11,2,5\r\n"
    "Player6=Fay 123456,1,1,6\r\n";

// The same entries shuffled, among comments, blank lines, a section heading and foreign keys.
const char* const kShuffledLines[] = {
    "{Map}",
    "Player6=Fay 123456,1,1,6",
    "; a note the user added",
    "Prompt=0",
    "",
    "Resolution=3",
    "Flashing=0",
    "UnoccupiedColor=3",
    "Waves=0",
    "Explosions=0",
    "Player5=Ed,11,2,5",
    "AnimSpeed=45",
    "AISpeed=1",
    "Sound=2",
    "Borders=2",
    "Grid=1,2,3",
    "HQSelect=2",
    "1stTurn=7",
    "Events=3",
    "Conquer=5",
    "Ports=4",
    "Ships=4",
    "BonusTroops=0",
    ";Islands=1",
    "InitTroopCt=1",
    "InitTroopPl=5",
    "Islands=3",
    "LandPct=35",
    "Player4=Dee Dee,10,3,4",
    "MinLakeSize=0",
    "CountryShapes=95",
    "Player3=Cy,8,1,3",
    "CountryProportions=15",
    "CountrySize=120",
    "Player2=Bo\xe9,6,0,12",
    "Player1=Ann,2,2,7",
};

// Puts the line end after the last line too, so an input made here never finishes with an open
// line.
std::string Joined(const std::vector<std::string>& lines, const std::string& end) {
  std::string out;
  for (const std::string& line : lines) out += line + end;
  return out;
}

// The value of an entry in a written file, or "<missing>".
std::string EntryIn(const std::string& bytes, const std::string& key) {
  // The line end in front ties the key to the start of a line, so a commented entry such as
  // ;Islands=1 is not taken for Islands. The first line of a file can't match, which does no harm
  // because written files open with comment lines.
  const std::string needle = "\r\n" + key + "=";
  const std::size_t at = bytes.find(needle);
  if (at == std::string::npos) return "<missing>";
  const std::size_t start = at + needle.size();
  // The second argument is a length, hence the subtraction. For a last line without an end, find
  // gives npos and substr returns the rest of the text.
  return bytes.substr(start, bytes.find("\r\n", start) - start);
}

// Takes the wording from strerror, so the expected text follows the system the test runs on. The
// tag carries its own separator: "ReadINI - " with ENOENT, which is 2 on Linux, gives "ReadINI - 2
// - " and then the system's words.
std::string FileErrorText(const std::string& tag, int number) {
  return std::string("A file error occurred.  Please Email ") + kSupportEmail +
         " with this code:\n" + tag + std::to_string(number) + " - " + std::strerror(number);
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // Both calls are needed for a full set of start values: the first fills the player slots, the
  // second the map and game settings. Many tests expect these values for entries that are absent
  // or refused.
  SettingsFileTest() {
    SetPlayerDefaults(g.state);
    SetMapAndGameDefaults(g.state.Settings);
  }

  // Writes the game's settings block to a scratch .ini and returns it.
  std::string Written() {
    const std::string path = folder.File("written.ini");
    EXPECT_TRUE(MakeINI(g, path));
    return ReadBytes(path);
  }

  // Reads lines (CR LF ends) from a scratch file.
  bool ReadLines(const std::vector<std::string>& lines) {
    const std::string path = folder.File("input.ini");
    WriteBytes(path, Joined(lines, "\r\n"));
    return ReadSettings(g, path);
  }

  // The order of these members matters. The game is built on the platform, so the platform must be
  // constructed first and, as members go in reverse order, destroyed after it.
  TempFolder folder;
  ScriptedPlatform platform;
  Game g{platform, 7};
};

// A missing .ini file is no error: it is written from the values the game holds, without a
// message. The interval of 20 matches the AnimSpeed line of the new file.
TEST_F(SettingsFileTest, AMissingSettingsFileIsCreatedWithTheStartValues) {
  const std::string path = folder.File("Tumbra.ini");
  EXPECT_TRUE(ReadSettings(g, path));
  EXPECT_EQ(ReadBytes(path), kHead + kFreshBody);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(g.map->MapStamp.empty());  // a settings file carries no stamp
  EXPECT_EQ(g.state.Players[2].PlayerName, "Player 2");
  EXPECT_EQ(g.state.BallInterval, 20);
}

TEST_F(SettingsFileTest, ShuffledFilesWithCommentsReadTheSameWithEitherLineEnd) {
  const std::vector<std::string> lines(std::begin(kShuffledLines), std::end(kShuffledLines));
  for (const std::string end : {"\r\n", "\n"}) {
    // A new game for each line end keeps the second pass from succeeding on values left by the
    // first.
    ScriptedPlatform freshPlatform;
    Game fresh(freshPlatform, 1);
    SetPlayerDefaults(fresh.state);
    SetMapAndGameDefaults(fresh.state.Settings);
    const std::string in = folder.File("shuffled.ini");
    WriteBytes(in, Joined(lines, end));
    EXPECT_TRUE(ReadSettings(fresh, in));
    // Writing the game out again brings the shuffled entries into the fixed order and drops the
    // foreign lines, so one comparison of bytes covers every setting.
    const std::string out = folder.File("canonical.ini");
    EXPECT_TRUE(MakeINI(fresh, out));
    EXPECT_EQ(ReadBytes(out), kHead + kChangedBody) << "line end size " << end.size();
    EXPECT_EQ(fresh.state.BallInterval, 45);
    EXPECT_EQ(fresh.state.Settings.FirstTurn, 7);
    EXPECT_TRUE(freshPlatform.messages.empty());
  }
}

// The game starts with other values than the file holds, so an entry that was skipped on reading
// would show up as a difference in the second file.
TEST_F(SettingsFileTest, ACanonicalFileReadsBackUnchanged) {
  const std::string path = folder.File("Tumbra.ini");
  WriteBytes(path, kHead + kChangedBody);
  EXPECT_TRUE(ReadSettings(g, path));
  EXPECT_EQ(Written(), kHead + kChangedBody);
}

// One input line, the key to look up after writing, and the text expected behind its equals sign.
struct ValueCase {
  const char* line;
  const char* key;
  const char* written;
};

TEST_F(SettingsFileTest, ValuesAreReadLeniently) {
  // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4, and 33.5000001 is past the
  // half and gives 34. Only the leading number counts: " 5 troops" is 5 and 1e5 is 1. Text without
  // a number, or no text, reads as 0, which is within range for the keys used here.
  const ValueCase cases[] = {
      {"BonusTroops=2.5", "BonusTroops", "2"},
      {"BonusTroops=3.5", "BonusTroops", "4"},
      {"BonusTroops=x", "BonusTroops", "0"},
      {"BonusTroops=+4.5", "BonusTroops", "4"},
      {"BonusTroops=1e5", "BonusTroops", "1"},
      {"BonusTroops= 5 troops", "BonusTroops", "5"},
      {"Islands=2.5", "Islands", "2"},
      {"Islands=1.5", "Islands", "2"},
      {"AnimSpeed=33.5000001", "AnimSpeed", "34"},
      {"MinLakeSize=", "MinLakeSize", "0"},
  };
  for (const ValueCase& c : cases) {
    // The line under test comes last and has to replace the earlier entry of the same key.
    ASSERT_TRUE(ReadLines({"BonusTroops=1", "Islands=3", "AnimSpeed=99", "MinLakeSize=5", c.line}));
    EXPECT_EQ(EntryIn(Written(), c.key), c.written) << c.line;
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SettingsFileTest, KeysAreExactAndCaseSensitive) {
  // Blanks around a key are not trimmed, and slot numbers outside 1 to 6 are ignored. Player12 is
  // the case where a match on the first digit alone would overwrite slot 1.
  ASSERT_TRUE(ReadLines({"islands=1", "Islands =1", " Islands=1", "Islands1=1", "Player7=X,1,1,1",
                         "Player0=X,1,1,1", "player1=X,1,1,1", "Player12=X,1,1,1"}));
  EXPECT_EQ(Written(), kHead + kFreshBody);
}

TEST_F(SettingsFileTest, AnOverflowingValueStopsTheReadingWithAFileError) {
  // 40000 is above 32767, the most a signed 16-bit setting holds. Unlike a value that is merely
  // out of range, this ends the reading: entries before it stay, and entries after it are never
  // reached.
  EXPECT_FALSE(ReadLines({"Islands=3", "Borders=2", "Player2=Bob,8,1,4", "CountrySize=40000",
                          "Ships=1", "Player3=Cy,8,1,3"}));
  ASSERT_EQ(platform.messages.size(), 1u);
  const ScriptedPlatform::Message& m = platform.messages[0];
  EXPECT_EQ(m.text, FileErrorText("ReadINI - ", EOVERFLOW));
  EXPECT_EQ(m.title, "Tumbra");
  EXPECT_EQ(m.buttons, MessageButtons::Ok);
  EXPECT_EQ(m.icon, MessageIcon::Critical);

  const std::string written = Written();
  // Islands, Borders and Player2 came before the bad entry and keep the file's values. CountrySize
  // itself and the two entries after it still show their start values.
  EXPECT_EQ(EntryIn(written, "Islands"), "3");
  EXPECT_EQ(EntryIn(written, "Borders"), "2");
  EXPECT_EQ(EntryIn(written, "Player2"), "Bob,8,1,4");
  EXPECT_EQ(EntryIn(written, "CountrySize"), "90");
  EXPECT_EQ(EntryIn(written, "Ships"), "3");
  EXPECT_EQ(EntryIn(written, "Player3"), "Player 3,5,2,1");
  // The menus follow what was read before the error.
  EXPECT_TRUE(g.window.Item(BordersItem(2)).checked);
  EXPECT_FALSE(g.window.Item(BordersItem(5)).checked);
}

// The name and the colour 8 stand before the bad field, yet neither may stick. A slot is changed
// only when all of its fields could be converted.
TEST_F(SettingsFileTest, AnOverflowingPlayerFieldLeavesTheWholeSlot) {
  EXPECT_FALSE(ReadLines({"Player2=Bob,8,99999,4"}));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, FileErrorText("ReadINI - ", EOVERFLOW));
  EXPECT_EQ(EntryIn(Written(), "Player2"), "Player 2,3,2,1");
}

// Each key with the edges of the values the game can use and its start value.
struct RangeCase {
  const char* key;
  int low;
  int high;
  int start;
};

// The random damage test takes its limits from this table too, so a range changed in the program
// has to be changed here for both.
const RangeCase kRanges[] = {
    {"CountrySize", 30, 150, 90},  {"CountryProportions", 10, 70, 40},
    {"CountryShapes", 20, 100, 60}, {"MinLakeSize", 0, 20, 10},
    {"LandPct", 10, 90, 70},       {"Islands", 1, 3, 2},
    {"InitTroopPl", 1, 5, 3},      {"InitTroopCt", 1, 3, 2},
    {"BonusTroops", 0, 5, 3},      {"Ships", 1, 4, 3},
    {"Ports", 1, 4, 2},            {"Conquer", 1, 5, 2},
    {"Events", 1, 3, 2},           {"1stTurn", 1, 7, 1},
    {"HQSelect", 1, 2, 1},         {"Borders", 1, 6, 5},
    {"Sound", 1, 2, 1},            {"AISpeed", 1, 4, 3},
    {"AnimSpeed", 1, 200, 20},     {"Explosions", 0, 1, 1},
    {"Waves", 0, 1, 1},            {"UnoccupiedColor", 1, 11, 6},
    {"Flashing", 0, 1, 1},         {"Resolution", 1, 3, 2},
    {"Prompt", 0, 1, 1},
};

TEST_F(SettingsFileTest, ValuesOutsideTheirRangeFallBackToTheStartValue) {
  // Slot 1 leaves colour 1, so both edges of the unoccupied colour are free to read.
  g.state.Players[1].PlayerColor = 2;
  for (const RangeCase& r : kRanges) {
    const std::string key = r.key;
    // Each edge is kept; one step beyond falls back to the start value, not to the edge or the
    // value held before.
    const int other = r.low == r.start ? r.high : r.low;
    const std::pair<int, int> reads[] = {
        {r.low, r.low}, {r.high, r.high}, {r.low - 1, r.start}, {r.high + 1, r.start}};
    for (const auto& [value, expected] : reads) {
      // The first entry holds the edge that differs from the start value, so a fallback can be
      // told from a value that was merely kept. For 1stTurn the low edge 1 is the start value, so
      // 7 is held, and the 8 that follows must give 1.
      ASSERT_TRUE(ReadLines({key + "=" + std::to_string(other), key + "=" + std::to_string(value)}));
      EXPECT_EQ(EntryIn(Written(), key), std::to_string(expected)) << key << "=" << value;
    }
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SettingsFileTest, PlayerFieldsOutsideTheirRangeFallBackToTheSlotsStartValues) {
  // The fields are name, colour, kind and personality, and each falls back alone. In slot 3 the
  // colour 12 becomes 5, the kind 4 becomes 2 and the personality 13 becomes 1, while the good
  // fields stay. A name may have ten characters but not eleven. With "Bo" in every field the
  // numbers read as 0: the colour falls back to 4, kind 0 is allowed and stays, and the
  // personality becomes 1.
  const ValueCase cases[] = {
      {"Player3=Zed,12,1,4", "Player3", "Zed,5,1,4"},
      {"Player3=Zed,0,1,4", "Player3", "Zed,5,1,4"},
      {"Player3=Zed,11,3,12", "Player3", "Zed,11,3,12"},
      {"Player3=Zed,8,4,4", "Player3", "Zed,8,2,4"},
      {"Player3=Zed,8,5,4", "Player3", "Zed,8,2,4"},
      {"Player3=Zed,8,-1,4", "Player3", "Zed,8,2,4"},
      {"Player1=Zed,10,9,4", "Player1", "Zed,10,1,4"},
      {"Player3=Zed,8,0,13", "Player3", "Zed,8,0,1"},
      {"Player3=Zed,8,0,0", "Player3", "Zed,8,0,1"},
      {"Player3=,8,0,2", "Player3", "Player 3,8,0,2"},
      {"Player3=Abcdefghijk,8,0,2", "Player3", "Player 3,8,0,2"},
      {"Player3=Abcdefghij,8,0,2", "Player3", "Abcdefghij,8,0,2"},
      {"Player3=Say \"hi\",8,0,2", "Player3", "Player 3,8,0,2"},
      {"Player3=Tab\there,8,0,2", "Player3", "Player 3,8,0,2"},
      {"Player3=A$b,8,0,2", "Player3", "Player 3,8,0,2"},
      {"Player3=A%b,8,0,2", "Player3", "Player 3,8,0,2"},
      {"Player3=A@b,8,0,2", "Player3", "Player 3,8,0,2"},
      {"Player3=Zo\xeb,8,0,2", "Player3", "Zo\xeb,8,0,2"},
      {"Player6=Bo", "Player6", "Bo,4,0,1"},  // cut short: the name fills every field
      {"Player6=Bo,", "Player6", "Bo,4,0,1"},
  };
  for (const ValueCase& c : cases) {
    const std::string key = c.key;
    // The Held entry gives the slot other values first, so the result shows that a fallback goes
    // to the slot's start value and not to what it held just before.
    ASSERT_TRUE(ReadLines({key + "=Held,2,3,9", c.line}));
    EXPECT_EQ(EntryIn(Written(), key), c.written) << c.line;
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SettingsFileTest, GarbageAndTruncatedFilesParseOrAreSkipped) {
  const std::string path = folder.File("Tumbra.ini");
  using namespace std::string_literals;
  // The s suffix keeps the whole length. As a plain C string the text would end at its first byte,
  // which is zero, and the file would be empty. The last line is cut off inside a key, so
  // CountrySize must keep 90.
  WriteBytes(path, "\x00\xff=\r\n=\r\n==\r\nPlayer\r\nIslands\r\n;\r\n\r\r\nIslands=3\r\nSound=2\nCountrySi"s);
  EXPECT_TRUE(ReadSettings(g, path));
  const std::string written = Written();
  EXPECT_EQ(EntryIn(written, "Islands"), "3");
  EXPECT_EQ(EntryIn(written, "Sound"), "2");
  EXPECT_EQ(EntryIn(written, "CountrySize"), "90");
  EXPECT_TRUE(platform.messages.empty());
}

// Random soups of keys and values: whatever is read, every written value lies in its range and
// each Preferences submenu carries one check.
TEST_F(SettingsFileTest, RandomDamageNeverLeavesAValueOutsideItsRange) {
  // None of these overflows: -32768 and 32767 are the limits of 16 bits, and 1e9 reads as 1. That
  // is why every read below must succeed without a message.
  const std::vector<std::string> values = {"", "x", "-1", "0", "1", "2.5", "7", "12", "150",
                                           "201", "-32768", "32767", " 3", "1e9", "4,4,4", "\xff"};
  std::vector<std::string> keys;
  for (const RangeCase& r : kRanges) keys.push_back(r.key);
  // Slots 0 and 7 lie just outside the valid ones and must be passed over without touching a
  // neighbour.
  for (int slot = 0; slot <= 7; ++slot) keys.push_back("Player" + std::to_string(slot));
  keys.push_back("Created");

  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    // The fixed seed makes a failure repeatable with the same standard library. The distributions
    // may give other numbers with another library.
    std::mt19937 rng(seed);
    auto pick = [&rng](const std::vector<std::string>& from) {
      return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    };
    std::string bytes;
    for (int line = 0; line < 40; ++line) {
      // Every entry gets at least four fields, enough for a player. Every seventh line ends in a
      // bare LF, so both line ends occur in one file.
      bytes += pick(keys) + "=" + pick(values) + "," + pick(values) + "," + pick(values) + "," +
               pick(values) + (line % 7 == 0 ? "\n" : "\r\n");
    }
    // Cuts the file at a random length, which may be zero or fall inside a key, a number or a line
    // end.
    bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size())(rng));
    const std::string path = folder.File("soup.ini");
    WriteBytes(path, bytes);
    // The game is not reset between seeds, so each file is read on top of what the one before left
    // behind.
    ASSERT_TRUE(ReadSettings(g, path)) << "seed " << seed;

    const std::string written = Written();
    for (const RangeCase& r : kRanges) {
      // An entry missing from the written file comes back as "<missing>", on which stoi throws, so
      // that fails the test as well.
      const int value = std::stoi(EntryIn(written, r.key));
      EXPECT_GE(value, r.low) << r.key << " seed " << seed;
      EXPECT_LE(value, r.high) << r.key << " seed " << seed;
    }
    for (int slot = 1; slot <= 6; ++slot) {
      const Player& p = g.state.Players[slot];
      EXPECT_GE(p.PlayerColor, 1);
      EXPECT_LE(p.PlayerColor, 11);
      EXPECT_GE(p.PlayerKind, 0);
      EXPECT_LE(p.PlayerKind, 3);
      EXPECT_GE(p.PlayerPersonality, 1);
      EXPECT_LE(p.PlayerPersonality, 12);
      EXPECT_FALSE(p.PlayerName.empty());
      EXPECT_LE(p.PlayerName.size(), 10u);
    }
    // And the set as a whole is one the Players dialog could have made.
    int active = 0;
    for (int slot = 1; slot <= 6; ++slot) {
      const Player& p = g.state.Players[slot];
      // This comes before the check of the kind, because an inactive slot may not wear the
      // unoccupied colour either.
      EXPECT_NE(p.PlayerColor, g.state.Settings.UnoccupiedColor) << "slot " << slot << " seed " << seed;
      if (p.PlayerKind == 0) continue;
      ++active;
      // Starting behind the current slot visits each pair once. Only pairs with both players
      // active are compared, since inactive slots may share a colour.
      for (int other = slot + 1; other <= 6; ++other) {
        const Player& q = g.state.Players[other];
        if (q.PlayerKind != 0) {
          EXPECT_NE(p.PlayerColor, q.PlayerColor) << slot << " and " << other << " seed " << seed;
        }
      }
    }
    EXPECT_GE(active, 2) << "seed " << seed;
    // Each bool adds 0 or 1, so the three submenus must add up to three checks.
    int checks = 0;
    for (int i = 1; i <= 6; ++i) checks += g.window.Item(BordersItem(i)).checked;
    for (int i = 1; i <= 2; ++i) checks += g.window.Item(SoundItem(i)).checked;
    for (int i = 1; i <= 4; ++i) checks += g.window.Item(SpeedItem(i)).checked;
    EXPECT_EQ(checks, 3) << "seed " << seed;
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SettingsFileTest, CreatedFillsTheLastMapStampWithItsFirstField) {
  // The stamp ends at the first comma, as with the other fields of an entry, so a stamp that
  // contained one would be cut short on reading.
  ASSERT_TRUE(ReadLines({"Created=1/2/2027 09:08:07,trailing"}));
  EXPECT_EQ(g.state.LastMapStamp, "1/2/2027 09:08:07");
}

TEST_F(SettingsFileTest, AnimSpeedSetsTheAnimationInterval) {
  ASSERT_TRUE(ReadLines({"AnimSpeed=75"}));
  EXPECT_EQ(g.state.BallInterval, 75);
  // Changing the interval after the read shows that the writer takes the live interval and not the
  // number from the file.
  g.state.BallInterval = 120;
  EXPECT_EQ(EntryIn(Written(), "AnimSpeed"), "120");
}

TEST_F(SettingsFileTest, AMapFileGetsAStampOnceAndKeepsIt) {
  // The blanks at both ends and the comma are dropped from the stamp. With the comma left in,
  // reading the file back would give only the date.
  platform.dateTime = " 12/15/2026, 10:30:00 ";
  const std::string path = folder.File("World.map");
  ASSERT_TRUE(MakeINI(g, path));
  EXPECT_EQ(g.map->MapStamp, "12/15/2026 10:30:00");
  const std::string expected = kHead + "Created=12/15/2026 10:30:00\r\n" + kFreshBody;
  EXPECT_EQ(ReadBytes(path), expected);

  // The clock has moved on, so a second stamp would be visible. The stamp the map already carries
  // must win, and the file must come out the same.
  platform.dateTime = "1/1/2030 00:00:01";
  ASSERT_TRUE(MakeINI(g, path));
  EXPECT_EQ(g.map->MapStamp, "12/15/2026 10:30:00");
  EXPECT_EQ(ReadBytes(path), expected);

  ASSERT_TRUE(ReadSettings(g, path));
  EXPECT_EQ(g.state.LastMapStamp, "12/15/2026 10:30:00");
}

TEST_F(SettingsFileTest, ASettingsFileNeitherGetsNorGivesAStamp) {
  // The second name checks that the ending is compared without regard to case. Taken for a map
  // file, b.INI would get a Created line.
  for (const char* name : {"a.ini", "b.INI"}) {
    const std::string path = folder.File(name);
    ASSERT_TRUE(MakeINI(g, path));
    EXPECT_EQ(ReadBytes(path), kHead + kFreshBody) << name;
    EXPECT_TRUE(g.map->MapStamp.empty()) << name;
  }
}

// Only a settings file is created when it is missing. For a map the failed open is reported, and
// nothing may appear on disk.
TEST_F(SettingsFileTest, AMissingMapFileIsNotCreated) {
  const std::string path = folder.File("Gone.map");
  EXPECT_FALSE(ReadSettings(g, path));
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, FileErrorText("ReadINI - ", ENOENT));
}

TEST_F(SettingsFileTest, AClientWritesTheKindsFromBeforeTheNetworkGame) {
  g.state.NetRole = kNetClient;
  // Index 0 belongs to no slot, so slot 3 has the saved kind 3. The live kinds set below are
  // different for slots 2 to 6, so the written kinds can only come from this array.
  g.state.SavedPlayerKind = {0, 1, 2, 3, 0, 2, 1};
  g.state.Players[1].PlayerKind = kKindHuman;
  for (int slot = 2; slot <= 6; ++slot) g.state.Players[slot].PlayerKind = kKindRemote;
  const std::string written = Written();
  EXPECT_EQ(EntryIn(written, "Player1"), "Player 1,1,1,1");
  EXPECT_EQ(EntryIn(written, "Player2"), "Player 2,3,2,1");
  EXPECT_EQ(EntryIn(written, "Player3"), "Player 3,5,3,1");
  EXPECT_EQ(EntryIn(written, "Player4"), "Player 4,9,0,1");
  EXPECT_EQ(EntryIn(written, "Player6"), "Player 6,4,1,1");

  g.state.NetRole = kNetHost;  // a host writes its live kinds
  // The first 5 is the colour and the second the live remote kind. The reader accepts kinds 0 to 3
  // only, so such a kind would fall back when the file is read again.
  EXPECT_EQ(EntryIn(Written(), "Player3"), "Player 3,5,5,1");
}

TEST_F(SettingsFileTest, AWriteIntoAMissingFolderShowsTheFileError) {
  // The folder is not created on the way, so the write fails with ENOENT, and the message carries
  // the writer's tag.
  EXPECT_FALSE(MakeINI(g, folder.File("missing/Tumbra.ini")));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, FileErrorText("MakeINI - ", ENOENT));
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Critical);
}

TEST_F(SettingsFileTest, AWriteThatRunsOutOfRoomKeepsTheOldFileWhole) {
  const std::string path = folder.File("Tumbra.ini");
  WriteBytes(path, kHead + kChangedBody);
  // Starts as true so that the expected false can only come from the call.
  bool written = true;
  {
    // The inner block ends the limit before the checks run, so it touches nothing but this one
    // write.
    testing::FileSizeLimit limit(100);  // room for a part of the block only
    written = MakeINI(g, path);
  }
  EXPECT_FALSE(written);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, FileErrorText("MakeINI - ", EFBIG));
  // Writing straight into the old file would have lost its content by the time the room ran out.
  // The listing also shows that no partly written file is left beside it.
  EXPECT_EQ(ReadBytes(path), kHead + kChangedBody);
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"Tumbra.ini"});
}

TEST_F(SettingsFileTest, AWriteIntoAReadOnlyFolderKeepsTheOldFile) {
  // Permission bits do not hold root back, so the write would succeed and the test would fail for
  // no fault of the program.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const std::string path = folder.File("Tumbra.ini");
  WriteBytes(path, kHead + kChangedBody);
  // Only the folder loses its write permission, not the file in it. The write still has to fail,
  // so it depends on being able to create an entry in the folder.
  std::filesystem::permissions(folder.Root(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  EXPECT_FALSE(MakeINI(g, path));
  // Restored before the first ASSERT, which can leave the test early. The scratch folder could not
  // be emptied while it is read-only.
  std::filesystem::permissions(folder.Root(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, FileErrorText("MakeINI - ", EACCES));
  EXPECT_EQ(ReadBytes(path), kHead + kChangedBody);
}

TEST_F(SettingsFileTest, AnUnwritableMissingSettingsFileChangesNothing) {
  // The file can't be created, so there is nothing to read. Going on regardless would add a second
  // message with the reader's tag.
  EXPECT_FALSE(ReadSettings(g, folder.File("missing/Tumbra.ini")));
  ASSERT_EQ(platform.messages.size(), 1u);  // the write's error only
  EXPECT_EQ(platform.messages[0].text, FileErrorText("MakeINI - ", ENOENT));
}

TEST_F(SettingsFileTest, AnUnreadableFileChangesNothing) {
  // Set in the state only, without updating the menu. If the failed read still refreshed the
  // menus, item 2 would become checked, and the last line would notice.
  g.state.Settings.Borders = 2;
  const std::string path = folder.File("Folder.map");
  // A folder in place of the file can be opened on Linux, but reading from it fails with EISDIR,
  // so this reaches the error path after a successful open.
  std::filesystem::create_directory(path);
  EXPECT_FALSE(ReadSettings(g, path));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, FileErrorText("ReadINI - ", EISDIR));
  EXPECT_EQ(g.state.Settings.Borders, 2);
  EXPECT_FALSE(g.window.Item(BordersItem(2)).checked);  // menus untouched too
}

TEST_F(SettingsFileTest, ShowFileErrorBuildsTheSharedMessage) {
  // The caller passes both the number and its text, so the expected message is the same on every
  // system.
  ShowFileError(g, "LoadMap - ", 5, "Input/output error");
  ASSERT_EQ(platform.messages.size(), 1u);
  const ScriptedPlatform::Message& m = platform.messages[0];
  EXPECT_EQ(m.text, std::string("A file error occurred.  Please Email ") + kSupportEmail +
                        " with this code:\nLoadMap - 5 - Input/output error");
  EXPECT_EQ(m.title, "Tumbra");
  EXPECT_EQ(m.buttons, MessageButtons::Ok);
  EXPECT_EQ(m.icon, MessageIcon::Critical);
}

// Three settings and the item that should be checked for each. The two sets differ only where a
// setting has no item of its own.
struct MenuCase {
  std::int16_t borders, sound, speed;
  int bordersItem, soundItem, speedItem;
};

TEST_F(SettingsFileTest, CheckPreferenceMenusChecksExactlyOneItemPerSubmenu) {
  // In the fourth case 0 is below the Borders items, 3 is above the Sound items and 9 is above the
  // speed items, so the start values 5, 1 and 3 decide. The fifth crosses the opposite edges.
  const MenuCase cases[] = {
      {1, 1, 1, 1, 1, 1}, {6, 2, 4, 6, 2, 4}, {3, 2, 2, 3, 2, 2},
      {0, 3, 9, 5, 1, 3},  // outside the menus: the start value's item
      {7, -1, 0, 5, 1, 3},
  };
  for (int i = 1; i <= 6; ++i) g.window.Item(BordersItem(i)).checked = true;  // stale checks
  for (const MenuCase& c : cases) {
    g.state.Settings.Borders = c.borders;
    g.state.Settings.Sound = c.sound;
    g.state.Settings.AISpeed = c.speed;
    // The revision must grow with every call, including those whose values fall back.
    const std::uint64_t revision = g.window.revision;
    CheckPreferenceMenus(g);
    EXPECT_GT(g.window.revision, revision);
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(g.window.Item(BordersItem(i)).checked, i == c.bordersItem) << "borders " << i;
    }
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(g.window.Item(SoundItem(i)).checked, i == c.soundItem) << "sound " << i;
    }
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(g.window.Item(SpeedItem(i)).checked, i == c.speedItem) << "speed " << i;
    }
  }
  // Nothing spills into the commands around the submenus.
  EXPECT_FALSE(g.window.Item(MenuCommand::GameSettings).checked);
  EXPECT_FALSE(g.window.Item(MenuCommand::GraphicsOptions).checked);
}

TEST_F(SettingsFileTest, ReadingSetsThePreferenceMenus) {
  ASSERT_TRUE(ReadLines({"Borders=1", "Sound=2", "AISpeed=4"}));
  EXPECT_TRUE(g.window.Item(BordersItem(1)).checked);
  EXPECT_FALSE(g.window.Item(BordersItem(5)).checked);
  EXPECT_TRUE(g.window.Item(SoundItem(2)).checked);
  EXPECT_FALSE(g.window.Item(SoundItem(1)).checked);
  EXPECT_TRUE(g.window.Item(SpeedItem(4)).checked);
  EXPECT_FALSE(g.window.Item(SpeedItem(3)).checked);
}

// The animation timer runs at the interval the file gives, whatever kind of file and also when a
// later entry stops the reading; a value the game cannot use runs it at the start value.
TEST_F(SettingsFileTest, AnimSpeedReachesTheAnimationTimer) {
  struct Case {
    std::vector<std::string> lines;
    const char* file;
    bool ok;
    int interval;
  };
  // 5.5 goes to the even 6, and 0 is out of range and gives the start value 20, not the 6 held
  // from the case before. 99999 overflows and makes the read fail, yet the 40 read earlier must
  // still reach the timer.
  const Case cases[] = {
      {{"AnimSpeed=75"}, "a.ini", true, 75},
      {{"AnimSpeed=5.5"}, "a.ini", true, 6},
      {{"AnimSpeed=0"}, "a.ini", true, 20},
      {{"AnimSpeed=40", "Borders=99999"}, "a.ini", false, 40},
      {{"AnimSpeed=130", "{Map}", "Grid=1"}, "a.map", true, 130},
  };
  for (const Case& c : cases) {
    // Clears the recorded timers so that an interval from the previous case can't satisfy this
    // one.
    platform.timers = {};
    const std::string path = folder.File(c.file);
    WriteBytes(path, Joined(c.lines, "\r\n"));
    EXPECT_EQ(ReadINI(g, path), c.ok) << c.lines[0];
    EXPECT_EQ(platform.TimerOf(TimerId::Ball).interval, c.interval) << c.lines[0];
    EXPECT_TRUE(platform.TimerOf(TimerId::Ball).enabled) << c.lines[0];
  }
}

// The Players dialog lets no game start with fewer than two players or with two active players
// of one colour, and no slot may wear the colour of the unoccupied countries. A file that breaks
// this gets: the unoccupied colour back to its start value when a slot wears it; then, when the
// set still breaks a rule, all six slots back to their start values (and the unoccupied colour
// too if it is one of their colours).
TEST_F(SettingsFileTest, APlayerSetTheDialogWouldRefuseFallsBack) {
  using Slots = std::array<const char*, kNumSlots>;
  const Slots start = {"Player 1,1,1,1", "Player 2,3,2,1", "Player 3,5,2,1",
                       "Player 4,9,2,1", "Player 5,7,2,1", "Player 6,4,2,1"};
  // Slots 2 to 6 become inactive but keep their start colours, so the number of players is the
  // only rule broken.
  const std::vector<std::string> onlyOne = {"Player2=Bo,3,0,1", "Player3=Cy,5,0,1",
                                            "Player4=Di,9,0,1", "Player5=Ed,7,0,1",
                                            "Player6=Fa,4,0,1"};
  // Takes the lines by value, so the shared list is not changed by the cases that extend it.
  auto with = [](std::vector<std::string> lines, const std::string& more) {
    lines.push_back(more);
    return lines;
  };
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    Slots expected;
    int unoccupied;
  };
  // Colour 12 is refused, so Ann falls back to 1, where Bo already is, and the clash resets all
  // slots. With UnoccupiedColor=3, slot 2 first moves to 8, so 3 is free and stays. The lone
  // player then resets the slots, slot 2 wears 3 again, and the unoccupied colour must return to
  // 6.
  const Case cases[] = {
      {"one active player", onlyOne, start, 6},
      {"no active player", with(onlyOne, "Player1=Ann,1,0,1"), start, 6},
      {"two active players of one colour", {"Player2=Bo,1,2,4"}, start, 6},
      {"an active player in the unoccupied colour", {"Player3=Cy,6,2,1"}, start, 6},
      {"an inactive player in the unoccupied colour", {"Player6=Fa,6,0,1"}, start, 6},
      {"White falls back onto a colour in use", {"Player1=Ann,12,1,1", "Player2=Bo,1,2,1"},
       start, 6},
      {"an unoccupied colour that a start colour takes",
       with(with(onlyOne, "Player2=Bo,8,0,1"), "UnoccupiedColor=3"), start, 6},
      {"a stop after a clashing entry", {"Player2=Bo,1,2,1", "Borders=99999"}, start, 6},
      // Sets the dialogs allow are kept.
      {"White alone falls back to the slot's own colour", {"Player2=Bo,12,2,1"},
       {"Player 1,1,1,1", "Bo,3,2,1", "Player 3,5,2,1", "Player 4,9,2,1", "Player 5,7,2,1",
        "Player 6,4,2,1"},
       6},
      {"inactive players share a colour", {"Player5=Ed,8,0,1", "Player6=Fa,8,0,1"},
       {"Player 1,1,1,1", "Player 2,3,2,1", "Player 3,5,2,1", "Player 4,9,2,1", "Ed,8,0,1",
        "Fa,8,0,1"},
       6},
      {"an inactive player shares an active one's colour", {"Player4=Di,1,0,1"},
       {"Player 1,1,1,1", "Player 2,3,2,1", "Player 3,5,2,1", "Di,1,0,1", "Player 5,7,2,1",
        "Player 6,4,2,1"},
       6},
      {"two players and a free unoccupied colour",
       {"Player1=Ann,2,1,4", "Player2=Bo,8,2,3", "Player3=Cy,2,0,1", "Player4=Di,9,0,1",
        "Player5=Ed,7,0,1", "Player6=Fa,4,0,1", "UnoccupiedColor=11"},
       {"Ann,2,1,4", "Bo,8,2,3", "Cy,2,0,1", "Di,9,0,1", "Ed,7,0,1", "Fa,4,0,1"},
       11},
      // The unoccupied colour gives way to the players.
      {"the unoccupied colour in use", {"UnoccupiedColor=2", "Player1=Ann,2,1,1"},
       {"Ann,2,1,1", "Player 2,3,2,1", "Player 3,5,2,1", "Player 4,9,2,1", "Player 5,7,2,1",
        "Player 6,4,2,1"},
       6},
  };
  for (const Case& c : cases) {
    ScriptedPlatform freshPlatform;
    Game fresh(freshPlatform, 1);
    SetPlayerDefaults(fresh.state);
    SetMapAndGameDefaults(fresh.state.Settings);
    const std::string path = folder.File("players.ini");
    WriteBytes(path, Joined(c.lines, "\r\n"));
    // The result is not checked because the case with Borders=99999 returns false. Even then the
    // player rules must have been applied to what was read.
    ReadINI(fresh, path);
    const std::string out = folder.File("out.ini");
    ASSERT_TRUE(MakeINI(fresh, out));
    const std::string written = ReadBytes(out);
    // Slots count from 1 and the expected array from 0, hence the index of slot - 1.
    for (int slot = 1; slot <= kNumSlots; ++slot)
      EXPECT_EQ(EntryIn(written, "Player" + std::to_string(slot)), c.expected[slot - 1])
          << c.what << ", slot " << slot;
    EXPECT_EQ(fresh.state.Settings.UnoccupiedColor, c.unoccupied) << c.what;
  }
}

}  // namespace
}  // namespace tumbra
