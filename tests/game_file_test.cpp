// The saved-game file on its own: the bytes written, every value read back, the entries that let
// a game go on exactly, files from elsewhere, and damaged files refused before anything changes.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "base/country_type.h"
#include "base/program_info.h"
#include "map_text.h"
#include "platform/scripted_platform.h"
#include "storage/game_file_read.h"
#include "storage/game_file_write.h"
#include "storage_test_support.h"

namespace tumbra {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Three countries around a lake:  1 1 a 2 / 1 3 a 2 / 3 3 a a
const std::vector<std::string> kWorld = {"11a2", "13a2", "33aa"};

std::string Join(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The staged game uses seed 7, and tests that load into a second game give it seed 99, so equal
// draws afterwards can only come from the file. ScriptedPlatform records messages, which lets a
// failed write be checked by the text it shows.
class GameFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  ScriptedPlatform platform;
  Game game{platform, 7};

  void SetUp() override { Stage(game); }

  // A game in its third round: player 2 holds countries 1 and 3 (HQ in 1, a port in 3), player
  // 4 holds country 2 as its HQ, the rest are out.
  static void Stage(Game& g) {
    SetPlayerDefaults(g.state);
    *g.map = maptext::MapFromText(kWorld);
    Map& m = *g.map;
    m.MapName = "/home/ann/Maps/Isle.map";
    m.MapStamp = "12/15/2026 10:30:00";
    // Countries count from 1, so entry 0 only fills the place. Troops 120 and 0 for countries 1
    // and 3 add up to player 2's total of 120, and 999 is the most a country may hold: 1000 is
    // refused on reading.
    const std::int16_t owners[] = {0, 2, 4, 2};
    const std::int32_t troops[] = {0, 120, 999, 0};
    const std::int16_t types[] = {0, kHQBit, kHQBit, kPortBit};
    const std::int32_t colors[] = {0, 3, 9, 3};
    for (int c = 1; c <= 3; ++c) {
      m.Owner(c) = owners[c];
      m.TroopCount(c) = troops[c];
      m.SetCountryType(c, types[c]);
      m.CountryColor(c) = colors[c];
    }
    GameState& s = g.state;
    // -1 marks a slot as out of the game, and its line is still written, as -1,0. The two players
    // in the game overwrite it below, so this loop has to come first; their last two values are
    // countries held and troops.
    for (int p = 1; p <= kNumSlots; ++p) s.Players[p].PlayerCountries = -1;
    s.Players[2] = {"Ann", kKindComputer, 3, 2, 2, 120};
    s.Players[4] = {"Bo", kKindComputer, 9, 5, 1, 999};
    s.Turn = 4;
    s.Phase = kPhaseMoveSource;
    s.TurnCounter = 3;
    // The first index is the row's slot and the second the opponent, both from 1. The file gives
    // each opponent four fields in the order attacked, overtaken, killed, defeated, so opponent v
    // starts at field 4 * (v - 1) + 1: the 5 for [2][4] is field 13 of STAT2 and the 310 for
    // [4][2] is field 7 of STAT4.
    g.stats.StatAttacked[2][4] = 5;
    g.stats.StatOvertaken[2][4] = 1;
    g.stats.StatKilled[4][2] = 310;
    g.stats.StatDefeated[2][1] = 1;
    g.stats.StatDefeated[1][6] = -1;
    // Grudges start at 1 when a game starts.
    for (int a = 1; a <= kNumSlots; ++a)
      for (int v = 1; v <= kNumSlots; ++v) s.PairFactor[a][v] = 1;
    // Two rounds of the chart and two lines of the log, one with commas in its sentence.
    g.stats.History = {
        {1, {0, 0, 2, 0, 1, 0, 0}, {0, 0, 90, 0, 999, 0, 0}, {0, -1, 120, -1, 180, -1, -1}},
        {2, {0, 0, 2, 0, 1, 0, 0}, {0, 0, 120, 0, 999, 0, 0}, {0, -1, 135, -1, 165, -1, -1}},
    };
    g.log = {
        {1, 2, LogKind::Conquest, "Ann takes Cor Vith, with 40 troops, from Bo."},
        {3, 4, LogKind::Event, "A storm batters Bo's ports."},
    };
  }
};

void ExpectSameHistory(const std::vector<RoundFigures>& got,
                       const std::vector<RoundFigures>& want) {
  // A wrong size ends this helper before the loop could index past the shorter list; the calling
  // test goes on, with the failure recorded.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].Round, want[i].Round) << i;
    EXPECT_EQ(got[i].Countries, want[i].Countries) << i;
    EXPECT_EQ(got[i].Troops, want[i].Troops) << i;
    EXPECT_EQ(got[i].Score, want[i].Score) << i;
  }
}

void ExpectSameLog(const GameLog& got, const GameLog& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].round, want[i].round) << i;
    EXPECT_EQ(got[i].player, want[i].player) << i;
    EXPECT_EQ(got[i].kind, want[i].kind) << i;
    EXPECT_EQ(got[i].text, want[i].text) << i;
  }
}

TEST_F(GameFileTest, WritesTheFileLineByLineThenItsResumeEntries) {
  const std::string text = GameDataText(game, 4, kPhaseMoveSource);
  // A country line holds owner, troops, type bits and colour: C1=2,120,2,3 is player 2, 120
  // troops, an HQ, colour 3. A player line holds countries and troops.
  const std::string expected = Join({
      std::string(";") + kProgramCredit, std::string(";") + kWebAddress,
      std::string(";") + kSupportEmail,
      "",
      "{Map Path}",
      "/home/ann/Maps/Isle.map",
      "MatchToStamp=12/15/2026 10:30:00",
      "",
      "{Game Data}",
      "Turn=4",
      "Phase=3",
      "TurnCounter=3",
      "",
      "{Country Data}",
      "C1=2,120,2,3",
      "C2=4,999,2,9",
      "C3=2,0,1,3",
      "",
      "{Player Data}",
      "Player1=-1,0",
      "Player2=2,120",
      "Player3=-1,0",
      "Player4=1,999",
      "Player5=-1,0",
      "Player6=-1,0",
      "",
      "{Statistics}",
      "STAT1=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-1",
      "STAT2=0,0,0,1,0,0,0,0,0,0,0,0,5,1,0,0,0,0,0,0,0,0,0,0",
      "STAT3=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
      "STAT4=0,0,0,0,0,0,310,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
      "STAT5=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
      "STAT6=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
      "",
      "{Resume Data}",
  });
  ASSERT_EQ(text.substr(0, expected.size()), expected);
  // The additions are entries a reader going by the keys above passes over.
  const std::string rest = text.substr(expected.size());
  for (const char* key : {"Generator=", "Grudges1=", "Grudges6=", "TurnFlags=", "MoveSource=",
                          "EventPending=", "Thinking=", "Strength="})
    EXPECT_NE(rest.find(key), std::string::npos) << key;
  EXPECT_EQ(rest.find("GameNumber="), std::string::npos) << "only a game of a seeded run";
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_NE(text.substr(text.size() - 4), "\r\n\r\n");
}

TEST_F(GameFileTest, EveryValueComesBackAndTheGameGoesOnWithTheSameDraws) {
  GameState& s = game.state;
  s.PairFactor[2][4] = 37;
  s.PairFactor[4][2] = 100;
  s.Flags.ReinforcementsPlaced = true;
  s.Flags.ActionTaken = true;
  s.Flags.RoomChecked = true;
  s.MoveSource = 3;
  game.ai.BestCountry = 2;
  // The comparison after loading is exact, and -0.1 has no exact binary form, so the file must
  // keep the float without losing a bit.
  game.ai.BestScore = -0.1f;
  game.ai.LastAttackTarget = 2;
  s.Strength = {11, 7, 2, 1, 3, 0};
  s.RunGame = 12;
  // The largest unsigned 64-bit value would be out of range for a reader that goes through a
  // signed number.
  s.RunSeed = 18446744073709551615ull;
  // Five draws move the generator off its starting state, so the file has to carry the current
  // state; writing the seed alone would not pass.
  for (int i = 0; i < 5; ++i) game.rng.Next();
  const std::string path = folder.File("g.sav");
  ASSERT_TRUE(WriteGameData(game, path, 4, kPhaseMoveSource));

  Game other{platform, 99};
  SetPlayerDefaults(other.state);
  *other.map = maptext::MapFromText(kWorld);
  SavedGame saved;
  // Loading takes three steps: ReadSavedGame checks what the file can tell by itself and fills
  // `saved`, SavedGameFitsMap compares that with the loaded map, and ApplySavedGame changes the
  // game. The map must be in place before the last two, since the country numbers mean nothing
  // without it.
  ASSERT_FALSE(ReadSavedGame(path, saved).has_value());
  EXPECT_EQ(saved.mapPath, "/home/ann/Maps/Isle.map");
  EXPECT_EQ(saved.stamp, "12/15/2026 10:30:00");
  ASSERT_EQ(SavedGameFitsMap(saved, *other.map), 0);
  ApplySavedGame(other, saved);

  const GameState& o = other.state;
  EXPECT_EQ(o.Turn, 4);
  EXPECT_EQ(o.Phase, kPhaseMoveSource);
  EXPECT_EQ(o.TurnCounter, 3);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(other.map->Owner(c), game.map->Owner(c)) << c;
    EXPECT_EQ(other.map->TroopCount(c), game.map->TroopCount(c)) << c;
    EXPECT_EQ(other.map->CountryType(c), game.map->CountryType(c)) << c;
    EXPECT_EQ(other.map->CountryColor(c), game.map->CountryColor(c)) << c;
  }
  for (int p = 1; p <= kNumSlots; ++p) {
    EXPECT_EQ(o.Players[p].PlayerCountries, s.Players[p].PlayerCountries) << p;
    EXPECT_EQ(o.Players[p].PlayerTroops, s.Players[p].PlayerTroops) << p;
  }
  EXPECT_EQ(other.stats.StatAttacked, game.stats.StatAttacked);
  EXPECT_EQ(other.stats.StatOvertaken, game.stats.StatOvertaken);
  EXPECT_EQ(other.stats.StatKilled, game.stats.StatKilled);
  EXPECT_EQ(other.stats.StatDefeated, game.stats.StatDefeated);
  EXPECT_EQ(o.PairFactor, s.PairFactor);
  EXPECT_TRUE(o.Flags.ReinforcementsPlaced && o.Flags.ActionTaken && o.Flags.RoomChecked);
  EXPECT_FALSE(o.Flags.MoveSourceChosen || o.Flags.MoveDone || o.Flags.PassPressed);
  EXPECT_EQ(o.MoveSource, 3);
  EXPECT_EQ(other.ai.BestCountry, 2);
  EXPECT_EQ(other.ai.BestScore, -0.1f);
  EXPECT_EQ(other.ai.LastAttackTarget, 2);
  EXPECT_EQ(o.Strength.AttackStrength, 11);
  EXPECT_EQ(o.Strength.DefendWaterCount, 0);
  EXPECT_EQ(o.RunGame, 12);
  EXPECT_EQ(o.RunSeed, 18446744073709551615ull);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(other.rng.Next(), game.rng.Next());
}

// The keyed entries stand in mixed order; the map path has no key, so it keeps its place right
// under its heading. The stamp is read up to the comma, the commented C2 is ignored in favour of
// the real one, and the unknown key at the end is passed over.
TEST_F(GameFileTest, AFileFromElsewhereWithCommentsAndEntriesInAnyOrderLoads) {
  // LF line ends, comments and headings moved about, no resume entries.
  const std::string text =
      "STAT2=0,0,0,1,0,0,0,0,0,0,0,0,5,1,0,0,0,0,0,0,0,0,0,0\n"
      ";a comment\n"
      "C3=2,0,1,3\n"
      "Player4=1,999\n"
      "STAT6=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
      "Player1=-1,0\n"
      "STAT1=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-1\n"
      "Player3=-1,0\n"
      "STAT4=0,0,0,0,0,0,310,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
      "Player5=-1,0\n"
      "STAT3=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
      "Player6=-1,0\n"
      "STAT5=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
      "{Map Path}\n"
      "/maps/Isle.map\n"
      "MatchToStamp=12/15/2026 10:30:00,extra\n"
      "C1=2,120,2,3\n"
      "Phase=3\n"
      "; C2=1,1,1,1 is a comment\n"
      "Player2=2,120\n"
      "C2=4,999,2,9\n"
      "TurnCounter=3\n"
      "Turn=4\n"
      "Anything=else\n";
  WriteBytes(folder.File("g.sav"), text);
  Game other{platform, 99};
  SetPlayerDefaults(other.state);
  *other.map = maptext::MapFromText(kWorld);
  const Random before = other.rng;
  // Set before loading so that a missing flags entry can be told from one that resets the flags to
  // false.
  other.state.Flags.ActionTaken = true;
  SavedGame saved;
  ASSERT_FALSE(ReadSavedGame(folder.File("g.sav"), saved).has_value());
  EXPECT_EQ(saved.mapPath, "/maps/Isle.map");
  EXPECT_EQ(saved.stamp, "12/15/2026 10:30:00");
  EXPECT_FALSE(saved.resume.flags.has_value());
  ApplySavedGame(other, saved);
  EXPECT_EQ(other.state.Turn, 4);
  EXPECT_EQ(other.state.Phase, 3);
  EXPECT_EQ(other.map->Owner(2), 4);
  EXPECT_EQ(other.map->TroopCount(1), 120);
  EXPECT_EQ(other.state.Players[4].PlayerTroops, 999);
  EXPECT_EQ(other.stats.StatAttacked[2][4], 5);
  // Nothing said about the generator or the flags: they stay as they were.
  Random copy = before;
  EXPECT_EQ(other.rng.Next(), copy.Next());
  EXPECT_TRUE(other.state.Flags.ActionTaken);
}

TEST_F(GameFileTest, DamagedOrHostileValuesAreRefusedBeforeAnythingChanges) {
  const std::string path = folder.File("g.sav");
  ASSERT_TRUE(WriteGameData(game, path, 4, kPhaseMoveSource));
  const std::string good = ReadBytes(path);
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    bool readable;  // read fine, but does not fit the map
  };
  // Each case replaces the first match of `from` in a good file. Replacements ending in X= push
  // the old value onto a line with an unknown key, so Generator=0,0,0,0 stands alone and the old
  // numbers are passed over. Dropping one value leaves a row short: STAT3 keeps 23 of its 24
  // fields. A chart score is stored as the bits of a 32-bit float, 1123024896 for 120, and
  // 2143289344 is a NaN.
  const Case cases[] = {
      {"a turn that is no slot", "Turn=4", "Turn=7", false},
      {"a phase that does not exist", "Phase=3", "Phase=0", false},
      {"a negative round", "TurnCounter=3", "TurnCounter=-1", false},
      {"a round that does not fit", "TurnCounter=3", "TurnCounter=99999999999", false},
      {"country 0", "C1=", "C0=", false},
      {"a country key without a number", "C1=", "Cx=", false},
      {"an owner past the slots", "C1=2,", "C1=7,", false},
      {"a troop count past the cap", "C1=2,120", "C1=2,1000", false},
      {"a country type past its bits", "C2=4,999,2", "C2=4,999,4", false},
      {"a colour past the table", "C2=4,999,2,9", "C2=4,999,2,13", false},
      {"a country count below out", "Player2=2,", "Player2=-2,", false},
      {"a statistics row for slot 7", "STAT6=", "STAT7=", false},
      {"a defeat mark that does not fit", "STAT1=0,0,0,0", "STAT1=0,0,0,40000", false},
      {"a generator that never moves", "Generator=", "Generator=0,0,0,0\r\nX=", false},
      {"a generator that is no number", "Generator=", "Generator=a,", false},
      {"a country with too few fields", "C1=2,120,2,3", "C1=3,1", false},
      {"a player with one field", "Player2=2,120", "Player2=2", false},
      {"a statistics row a field short", "STAT3=0,", "STAT3=", false},
      {"a player in slot 7", "Player6=", "Player7=", false},
      {"a player in slot 0", "Player1=", "Player0=", false},
      {"a statistics row for slot 12", "STAT2=", "STAT12=", false},
      {"a round the counter cannot count past", "TurnCounter=3", "TurnCounter=2147483647",
       false},
      {"grudges of slot 7", "Grudges6=", "Grudges7=", false},
      {"a grudge of 0", "Grudges1=1,", "Grudges1=0,", false},
      {"a grudge above 100", "Grudges3=1,1,", "Grudges3=1,101,", false},
      {"grudges a field short", "Grudges2=1,", "Grudges2=", false},
      {"a chart round past the game's round", "Round=2,", "Round=4,", false},
      {"a chart round twice", "Round=2,", "Round=1,", false},
      {"a chart round a field short", "Round=1,0,", "Round=1,", false},
      {"a chart score that is no number", ",1123024896,", ",2143289344,", false},
      {"a log line for slot 7", "Log=1,2,", "Log=1,7,", false},
      {"a log line of no kind", "Log=1,2,1,", "Log=1,2,5,", false},
      {"a log line from a later round", "Log=3,4,", "Log=4,4,", false},
      {"a log line without its sentence", "Log=1,2,1,", "Log=1,2\r\nX=", false},
      {"country 4 on a map of 3", "C3=", "C4=", true},
      {"a player counting more countries than the map has", "Player2=2,", "Player2=4,", true},
      {"a move source off the map", "MoveSource=", "MoveSource=9\r\nX=", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bad = good;
    const std::size_t at = bad.find(c.from);
    // A case whose text is not in the file would prove nothing, so it ends the test here, before
    // replace is given a bad position.
    ASSERT_NE(at, std::string::npos);
    bad.replace(at, std::string(c.from).size(), c.to);
    WriteBytes(path, bad);
    SavedGame saved;
    const std::optional<FileError> error = ReadSavedGame(path, saved);
    if (!c.readable) {
      ASSERT_TRUE(error.has_value());
      // EINVAL means a value is there but not acceptable; a missing entry gives ENODATA instead.
      EXPECT_EQ(error->number, EINVAL);
    } else {
      ASSERT_FALSE(error.has_value());
      // The reader alone cannot know how many countries the map has, so these cases pass it and
      // fail only against the map. With C3 renamed to C4, country 3 is missing too, yet the number
      // off the map decides the error: EINVAL, not ENODATA.
      EXPECT_EQ(SavedGameFitsMap(saved, *game.map), EINVAL);
    }
  }
}

// A field past an entry's own, as another writer may add, is not read; the entry still counts.
TEST_F(GameFileTest, AFieldPastAnEntrysOwnIsNotRead) {
  const std::string path = folder.File("g.sav");
  ASSERT_TRUE(WriteGameData(game, path, 4, kPhaseMoveSource));
  std::string text = ReadBytes(path);
  const std::size_t at = text.find("C1=2,120,2,3");
  ASSERT_NE(at, std::string::npos);
  // Turns the entry into C1=2,120,2,3,77: the first four fields count and the fifth is dropped.
  // Too few fields are refused, one too many is not.
  text.insert(at + std::string("C1=2,120,2,3").size(), ",77");
  WriteBytes(path, text);
  SavedGame saved;
  ASSERT_FALSE(ReadSavedGame(path, saved).has_value());
  EXPECT_EQ(saved.countries.at(1).owner, 2);
  EXPECT_EQ(saved.countries.at(1).troops, 120);
  EXPECT_EQ(saved.countries.at(1).type, 2);
  EXPECT_EQ(saved.countries.at(1).color, 3);
  EXPECT_EQ(SavedGameFitsMap(saved, *game.map), 0);
}

TEST_F(GameFileTest, AFileCutShortOrLackingAnEntryIsRefused) {
  const std::string path = folder.File("g.sav");
  ASSERT_TRUE(WriteGameData(game, path, 4, kPhaseMoveSource));
  const std::string good = ReadBytes(path);
  // Returns the good file up to the mark, with the mark left out. The lambdas use EXPECT since a
  // fatal ASSERT needs a function returning void; when the mark is not found, substr gives the
  // whole file.
  const auto upTo = [&good](const std::string& mark) {
    const std::size_t at = good.find(mark);
    EXPECT_NE(at, std::string::npos) << mark;
    return good.substr(0, at);
  };
  const auto without = [&good](const std::string& line) {
    std::string text = good;
    // Matching the line endings on both sides finds a whole line only. Erasing the line with the
    // ending before it leaves the one after it, so the neighbours stay on separate lines.
    const std::size_t at = text.find("\r\n" + line + "\r\n");
    EXPECT_NE(at, std::string::npos) << line;
    return at == std::string::npos ? text : text.erase(at, line.size() + 2);
  };
  struct Case {
    const char* what;
    std::string text;
    int readError;  // 0: read, then fitted to the map
    int fitError;
  };
  // The players have fixed slots, so the reader itself misses Player5, even though that player is
  // out. How many countries there must be is known only from the map, so a missing C2 reads
  // without error and SavedGameFitsMap reports ENODATA.
  const Case cases[] = {
      {"cut after its game data heading", upTo("Turn="), ENODATA, 0},
      {"cut before its statistics", upTo("\r\n{Statistics}"), ENODATA, 0},
      {"cut after three statistics rows", upTo("STAT4="), ENODATA, 0},
      {"without its turn", without("Turn=4"), ENODATA, 0},
      {"without its phase", without("Phase=3"), ENODATA, 0},
      {"without its round", without("TurnCounter=3"), ENODATA, 0},
      {"without a player out of the game", without("Player5=-1,0"), ENODATA, 0},
      {"without a country", without("C2=4,999,2,9"), 0, ENODATA},
      // What this program adds after the statistics may be missing: an older file.
      {"cut before what this program adds", upTo("\r\n{Resume Data}"), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, c.text);
    SavedGame saved;
    const std::optional<FileError> error = ReadSavedGame(path, saved);
    ASSERT_EQ(error ? error->number : 0, c.readError);
    if (!error) {
      EXPECT_EQ(SavedGameFitsMap(saved, *game.map), c.fitError);
    }
  }
}

TEST_F(GameFileTest, TheChartAndTheLogComeBackWithTheGame) {
  // A line break in a sentence must not end its entry: the rest would be read as a country.
  game.log.push_back({3, 2, LogKind::Winner, "Ann wins\r\nC1=0,0,0,0"});
  const std::string path = folder.File("g.sav");
  ASSERT_TRUE(WriteGameData(game, path, 4, kPhaseMoveSource));

  // The program that loads it played another game before.
  Game other{platform, 99};
  SetPlayerDefaults(other.state);
  *other.map = maptext::MapFromText(kWorld);
  // Figures left from an earlier game; loading must replace them, not add to them.
  other.stats.History = {{7, {}, {}, {}}};
  other.log = {{7, 1, LogKind::HQFalls, "from the game before"}};
  SavedGame saved;
  ASSERT_FALSE(ReadSavedGame(path, saved).has_value());
  ASSERT_EQ(SavedGameFitsMap(saved, *other.map), 0);
  ApplySavedGame(other, saved);
  ExpectSameHistory(other.stats.History, game.stats.History);
  GameLog want = game.log;
  // The writer puts one space for each of CR and LF, hence two spaces. Country 1 keeping owner 2
  // below shows that the C1 text inside the sentence was not read as an entry.
  want.back().text = "Ann wins  C1=0,0,0,0";
  ExpectSameLog(other.log, want);
  EXPECT_EQ(other.map->Owner(1), 2);

  // A file without them (written before they were kept) starts both afresh.
  std::string old = ReadBytes(path);
  // Cuts from the line ending before the first Round= to the end of the file, which takes the
  // chart and the log with it; the ending cut off is added back on writing.
  old.erase(old.find("\r\nRound="));
  WriteBytes(path, old + "\r\n");
  other.stats.History = {{7, {}, {}, {}}};
  other.log = {{7, 1, LogKind::HQFalls, "from the game before"}};
  // `saved` still holds the chart and log of the first read, so the empty lists below also show
  // that a new read does not keep them.
  ASSERT_FALSE(ReadSavedGame(path, saved).has_value());
  ApplySavedGame(other, saved);
  EXPECT_TRUE(other.stats.History.empty());
  EXPECT_TRUE(other.log.empty());
}

TEST_F(GameFileTest, AFailedWriteShowsTheErrorAndLeavesNothingBehind) {
  // The folder does not exist, so the file cannot be created; the write must not make the folder
  // either. The player sees one message, with the routine's name at the start of a line.
  const std::string path = folder.File("gone/g.sav");
  EXPECT_FALSE(WriteGameData(game, path, 4, kPhaseMoveSource));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].text.find("\nWriteGameData - "), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.File("gone")));
}

}  // namespace
}  // namespace tumbra
