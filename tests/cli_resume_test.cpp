// "tumbra-cli play --save-every" and "tumbra-cli resume": a game saved after any round and
// played on from the file ends exactly as the game played straight through; the options both
// refuse; a saved game that cannot be loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "storage_test_support.h"
#include "tools/cli/play_command.h"
#include "tools/cli/resume_command.h"

namespace tumbra {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

const std::vector<std::string> kSmallMap = {"--resolution", "1", "--country-size", "150"};

using Outcome = testing::CliOutcome;
using testing::With;

Outcome Play(const std::vector<std::string>& args, const std::string& programFolder) {
  return testing::RunCli(&cli::RunPlay, args, programFolder);
}

Outcome Resume(const std::vector<std::string>& args, const std::string& programFolder) {
  return testing::RunCli(&cli::RunResume, args, programFolder);
}

// The "game ..." lines of a run's report, without the table after them.
std::vector<std::string> GameLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline strips the newline, so it is put back: a kept line can then be compared with the whole
  // output of a resumed game.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("game ", 0) == 0) lines.push_back(line + "\n");
  return lines;
}

// The saved games in a folder, by name, sorted.
std::vector<std::string> SavedGames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".sav") names.push_back(e.path().filename().string());
  // A directory is listed in no particular order. Sorting by text puts round10 before round5,
  // which is also how the std::set of expected names orders them.
  std::sort(names.begin(), names.end());
  return names;
}

// One set of options for the parameterised test. The name in `what` becomes part of the test's
// name, so it may hold only letters, digits and underscores and must differ from the others.
struct SavedRun {
  const char* what;
  std::vector<std::string> args;  // besides --seed, --games and the small map
  std::int32_t saveEvery;
  bool drawn;  // every game ends at --max-rounds
};

class SavedAndResumed : public ::testing::TestWithParam<SavedRun> {};

// Plays the same two games twice, without and with saving, and derives from the report which files
// must exist. Then it resumes each saved file and expects the report line of the game it came
// from.
TEST_P(SavedAndResumed, EveryRoundSavedEndsAsTheGamePlayedThrough) {
  const SavedRun& run = GetParam();
  TempFolder folder;
  const std::string program = folder.File("program");
  std::filesystem::create_directories(program);
  const std::string dir = folder.File("saves/run");
  const auto args = With(With({"--seed", "31", "--games", "2"}, kSmallMap), run.args);
  const Outcome straight = Play(args, program);
  const std::string every = std::to_string(run.saveEvery);
  const Outcome saving = Play(With(args, {"--save-every", every, "--save-dir", dir}), program);
  ASSERT_EQ(straight.code, 0) << straight.err;
  ASSERT_EQ(saving.code, 0) << saving.err;
  // Saving changes nothing of the games.
  EXPECT_EQ(saving.out, straight.out);
  const std::vector<std::string> lines = GameLines(straight.out);
  ASSERT_EQ(lines.size(), 2u) << straight.out;

  // A file after every save-every-th round each game reached, named by game and round.
  const std::regex line(R"(game (\d) seed \d+ (winner \d .+|draw) rounds (\d+)\n)");
  // A set, so that the names come out in the same text order as SavedGames gives them.
  std::set<std::string> expected;
  for (const std::string& l : lines) {
    // The whole line must match, newline included. Group 1 is the game number, 2 the result and 3
    // the rounds played.
    std::smatch m;
    ASSERT_TRUE(std::regex_match(l, m, line)) << l;
    EXPECT_EQ(m[2] == "draw", run.drawn) << l;
    // The last round counts too when it is a multiple. A draw at round 6 saved every 2 rounds
    // leaves files for 2, 4 and 6, while a game of 10 rounds saved every 3 leaves 3, 6 and 9.
    for (int r = run.saveEvery; r <= std::stoi(m[3]); r += run.saveEvery) {
      const std::string name = "game" + std::string(m[1]) + "-round" + std::to_string(r);
      expected.insert(name + ".sav");
      EXPECT_TRUE(std::filesystem::is_regular_file(dir + "/" + name + ".map")) << name;
    }
  }
  const std::vector<std::string> saved = SavedGames(dir);
  EXPECT_EQ(saved, std::vector<std::string>(expected.begin(), expected.end()));
  // Keeps the loop over the saved games from passing with next to nothing to resume.
  ASSERT_GE(saved.size(), 4u);

  // Each played on from its file ends with the line of its game, with the run's round limit.
  std::vector<std::string> limit;
  // Stops one short of the end because the value follows its option. Writing i + 1 < size() rather
  // than subtracting from an unsigned size also holds for an empty list.
  for (std::size_t i = 0; i + 1 < run.args.size(); ++i)
    if (run.args[i] == "--max-rounds") limit = {std::string("--max-rounds"), run.args[i + 1]};
  for (const std::string& name : saved) {
    // The character after "game" is the game number, so "game2-round6.sav" gives 2 and is compared
    // with lines[1]. One digit is enough because each run plays two games.
    const int k = name[4] - '0';
    const Outcome resumed = Resume(With({dir + "/" + name}, limit), program);
    ASSERT_EQ(resumed.code, 0) << name << ": " << resumed.err;
    EXPECT_EQ(resumed.out, lines.at(k - 1)) << name;
    EXPECT_EQ(resumed.err, "") << name;
  }
  // Nothing was written into the program's folder.
  EXPECT_TRUE(std::filesystem::is_empty(program));
}

// The limit of 200 is there for games that must end with a winner, while the last row stops at
// round 6 so that both its games are draws. The save intervals differ so that games are picked up
// at different rounds.
INSTANTIATE_TEST_SUITE_P(
    CliResume, SavedAndResumed,
    ::testing::Values(
        SavedRun{"SixDefaultPlayers", {"--max-rounds", "200"}, 3, false},
        SavedRun{"FourPortsConquerFirst",
            {"--players", "Bully,Moose,Ahab,Clyde", "--ports", "4", "--conquer", "5", "--first",
             "7", "--max-rounds", "200"},
            2,
            false},
        SavedRun{"ThreeChoosingHQsBonus",
            {"--players", "Paranoid,Stonewall,Custom 2", "--hq-select", "2", "--bonus", "5",
             "--conquer", "2", "--ports", "1", "--max-rounds", "200"},
            4,
            false},
        SavedRun{"DrawnAtTheLimit", {"--max-rounds", "6", "--first", "3", "--bonus", "1"}, 2, true}),
    [](const ::testing::TestParamInfo<SavedRun>& info) { return std::string(info.param.what); });

// Takes a file from the second game of a run, removes its game number and seed, and checks that
// the resumed game ends the same but is reported under the default number and seed.
TEST(CliResume, AGameSavedOutsideARunReportsAsGameOneOfSeedZero) {
  TempFolder folder;
  const std::string dir = folder.File("saves");
  const Outcome run = Play(With({"--seed", "44", "--games", "2", "--save-every", "5",
                                 "--save-dir", dir},
                                kSmallMap),
                           folder.Root().string());
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string line = GameLines(run.out).at(1);
  // Without the run's entries the file is one the window wrote.
  const std::string path = dir + "/game2-round5.sav";
  // The file is read in binary and split at \n only, so a \r before it stays in the line and the
  // kept lines go back unchanged.
  std::istringstream in(ReadBytes(path));
  std::string kept;
  for (std::string l; std::getline(in, l);)
    if (l.rfind("GameNumber=", 0) != 0 && l.rfind("GameSeed=", 0) != 0) kept += l + "\n";
  // Proves that something was really removed. Otherwise the test would resume an ordinary file of
  // the run.
  ASSERT_NE(kept.size(), ReadBytes(path).size());
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // Resume opens it.
  std::ofstream(path, std::ios::binary) << kept;

  const Outcome resumed = Resume({path}, folder.Root().string());
  ASSERT_EQ(resumed.code, 0) << resumed.err;
  // The run starts at seed 44, so its second game has seed 45. " seed 45" is 8 characters long,
  // and what follows it, result, rounds and newline, must be the same: "game 2 seed 45 draw rounds
  // 9" would become "game 1 seed 0 draw rounds 9".
  EXPECT_EQ(resumed.out, "game 1 seed 0" + line.substr(line.find(" seed 45") + 8));
}

TEST(CliResume, BadOptionsGiveTheUsageAndExit2) {
  TempFolder folder;
  const std::string dir = folder.File("saves");
  const std::string sav = folder.File("a.sav");
  // The two options need each other, the interval must be a number above zero and the folder must
  // not be empty.
  const std::vector<std::vector<std::string>> playCases = {
      {"--save-every", "2"},
      {"--save-dir", dir},
      {"--save-every", "0", "--save-dir", dir},
      {"--save-every", "x", "--save-dir", dir},
      {"--save-every", "2", "--save-dir", ""},
  };
  for (const auto& c : playCases) {
    const Outcome r = Play(With({"--seed", "1"}, c), folder.Root().string());
    EXPECT_EQ(r.code, 2) << c[0];
    EXPECT_EQ(r.out, "") << c[0];
    EXPECT_NE(r.err.find("usage: tumbra-cli play"), std::string::npos) << r.err;
    // The refusal has to come before the save folder is made.
    EXPECT_FALSE(std::filesystem::exists(dir)) << c[0];
  }
  // The file a.sav is never written, yet the code must be 2 and not the 1 of a failed load:
  // options are judged before the file is opened. A repeated option is refused as well.
  const std::vector<std::vector<std::string>> resumeCases = {
      {},
      {"--max-rounds", "5"},
      {""},
      {sav, "--max-rounds", "0"},
      {sav, "--max-rounds"},
      {sav, "--seed", "3"},
      {sav, "extra"},
      {sav, "--max-rounds", "5", "--max-rounds", "6"},
  };
  for (const auto& c : resumeCases) {
    std::string shown;
    for (const auto& a : c) shown += a + " ";
    const Outcome r = Resume(c, folder.Root().string());
    EXPECT_EQ(r.code, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    EXPECT_NE(r.err.find("tumbra-cli resume: "), std::string::npos) << shown;
    EXPECT_NE(r.err.find("usage: tumbra-cli resume"), std::string::npos) << shown;
  }
}

// A plain file stands where the parent folder should be, so no folder can be made beneath it. The
// empty output shows that the run stops before it reports a game.
TEST(CliResume, ASaveFolderThatCannotBeMadeEndsWithCode1) {
  TempFolder folder;
  const std::string file = folder.File("plain");
  std::ofstream(file) << "x";
  const Outcome r = Play(With({"--seed", "1", "--save-every", "2", "--save-dir", file + "/sub"},
                              kSmallMap),
                         folder.Root().string());
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("could not make the folder"), std::string::npos) << r.err;
}

// Replaces the first line of text that starts with `key` by `replacement` (or drops it).
std::string Edited(const std::string& text, const std::string& key,
                   const std::string& replacement) {
  // The key counts only right after a newline, and the + 1 steps from that newline to the key. The
  // key must be present: npos + 1 wraps round to 0, and the text's first line would be replaced
  // instead.
  const std::size_t at = text.rfind("\n" + key) + 1;
  // The old line is cut together with its newline, so a replacement has to bring its own line end.
  const std::size_t end = text.find('\n', at) + 1;
  return text.substr(0, at) + replacement + text.substr(end);
}

TEST(CliResume, ASavedGameThatCannotBeLoadedEndsWithCode1AndChangesNothing) {
  TempFolder folder;
  const std::string program = folder.File("program");
  std::filesystem::create_directories(program);
  const std::string dir = folder.File("saves");
  const Outcome run = Play(With({"--seed", "5", "--max-rounds", "4", "--save-every", "4",
                                 "--save-dir", dir},
                                kSmallMap),
                           program);
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string sav = dir + "/game1-round4.sav";
  const std::string map = dir + "/game1-round4.map";
  const std::string good = ReadBytes(sav);
  const std::string mapBytes = ReadBytes(map);
  // Edited relies on its key being there, so the entry for country 1 is checked before a case is
  // built on it.
  ASSERT_NE(good.find("\nC1="), std::string::npos);

  struct Case {
    const char* what;
    std::string path;
    std::string bytes;  // written to path first, unless empty
    const char* message;
  };
  // Each edited case changes one line of a good save, so the load can fail only for that reason.
  // The first two edits spoil the game data itself, the last two its link to the map file.
  const std::vector<Case> cases = {
      {"no file", folder.File("missing.sav"), "", "ReadGameData"},
      {"an owner beyond the slots", folder.File("owner.sav"), Edited(good, "C1=", "C1=9,5,0,1\r\n"),
       "ReadGameData"},
      {"a troop count off the books", folder.File("troops.sav"),
       Edited(good, "Player1=", "Player1=1,99999\r\n"), "ReadGameData"},
      {"a map that is not there", folder.File("nomap.sav"),
       Edited(good, dir + "/game1-round4.map", folder.File("gone.map") + "\r\n"), "Map Not Found"},
      {"another map's stamp", folder.File("stamp.sav"),
       Edited(good, "MatchToStamp=", "MatchToStamp=01/01/1999 00:00:00\r\n"),
       "Timestamp Mismatch"},
  };
  for (const Case& c : cases) {
    // The missing file has no bytes and must stay missing, so nothing is written for it.
    if (!c.bytes.empty()) std::ofstream(c.path, std::ios::binary) << c.bytes;
    const Outcome r = Resume({c.path}, program);
    EXPECT_EQ(r.code, 1) << c.what;
    EXPECT_EQ(r.out, "") << c.what;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
    EXPECT_NE(r.err.find("tumbra-cli resume: could not load"), std::string::npos) << c.what;
    if (!c.bytes.empty()) {
      // A failed load must leave the file just as it was handed in.
      EXPECT_EQ(ReadBytes(c.path), c.bytes) << c.what;
    }
  }
  // The edited copies that keep the map line still point at this map, so it must come through the
  // failed loads unchanged too.
  EXPECT_EQ(ReadBytes(sav), good);
  EXPECT_EQ(ReadBytes(map), mapBytes);
  EXPECT_TRUE(std::filesystem::is_empty(program));
}

}  // namespace
}  // namespace tumbra
