/*
 * Runs the newmap command inside the test and checks its exit code, its messages and the map file
 * it writes. The fixture's Run clears both streams, calls the command and returns its code: 0 for
 * success, 1 when the file cannot be written and 2 for bad options. One test also starts the game,
 * loads the written file and saves it again, so the command's output has to agree with the game's
 * own reader and writer. Files are compared under one path, because the path is part of their
 * contents.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/layout.h"
#include "game_fixture.h"
#include "storage/map_file_read.h"
#include "storage/map_file_write.h"
#include "storage/settings_file.h"
#include "tools/cli/newmap_command.h"

namespace tumbra {
namespace {

using testing::ReadBytes;

class NewMapCommandTest : public testing::GameFixture {
 protected:
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return cli::RunNewMap(args, out, err);
  }
  std::ostringstream out, err;
};

TEST_F(NewMapCommandTest, WrittenReadBackAndWrittenAgainIsByteIdentical) {
  const std::string first = folder.File("first.map");
  ASSERT_EQ(Run({"--seed", "17", "--out", first, "--stamp", "12/15/2026 09:00:00",
                 "--resolution", "3", "--islands", "3", "--players", "4"}),
                0)
      << err.str();
  const std::string bytes = ReadBytes(first);

  // Load it the way the game loads a map file, then save it under the same name.
  ASSERT_TRUE(Start());
  ASSERT_TRUE(ReadINI(game, first));
  EXPECT_EQ(game.state.Settings.Resolution, 3);
  EXPECT_EQ(game.state.Settings.Islands, 3);
  EXPECT_EQ(game.state.Players[5].PlayerKind, kKindInactive);
  EXPECT_EQ(game.state.LastMapStamp, "12/15/2026 09:00:00");
  LayOutWindow(game);
  ASSERT_TRUE(ReadMapData(game, first));
  // LastMapStamp was filled by ReadINI and is handed on here; a new stamp in the Created line
  // would break the byte comparison below.
  game.map->FinishUpLoad(game.rng, game.state.LastMapStamp);
  ASSERT_TRUE(WriteMapFile(game, first));
  EXPECT_EQ(ReadBytes(first), bytes);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(NewMapCommandTest, SameSeedSameFileOtherSeedOtherFile) {
  const std::string path = folder.File("m.map");
  ASSERT_EQ(Run({"--seed", "5", "--out", path, "--stamp", "s"}), 0) << err.str();
  const std::string a = ReadBytes(path);
  // The same options in another order must give the same bytes.
  ASSERT_EQ(Run({"--out", path, "--stamp", "s", "--seed", "5"}), 0);
  EXPECT_EQ(ReadBytes(path), a);
  ASSERT_EQ(Run({"--seed", "6", "--out", path, "--stamp", "s"}), 0);
  EXPECT_NE(ReadBytes(path), a);
  // The start values of every setting stand in the file.
  EXPECT_NE(a.find("\r\nCreated=s\r\n"), std::string::npos);
  EXPECT_NE(a.find("\r\nCountrySize=90\r\n"), std::string::npos);
  EXPECT_NE(a.find("\r\nPlayer6=Player 6,4,2,1\r\n"), std::string::npos);
  EXPECT_NE(a.find("\r\n{Menu and Map Data}\r\n" + path + "\r\n"), std::string::npos);
}

TEST_F(NewMapCommandTest, WithoutAStampTheMapGetsOneFromTheClock) {
  const std::string path = folder.File("m.map");
  ASSERT_EQ(Run({"--seed", "5", "--out", path}), 0) << err.str();
  const std::string bytes = ReadBytes(path);
  const auto at = bytes.find("\r\nCreated=");
  ASSERT_NE(at, std::string::npos);
  // The text searched for is ten characters long, so this is the first character of the stamp; a
  // carriage return there would mean an empty one.
  EXPECT_NE(bytes.substr(at + 10, 1), "\r");
}

TEST_F(NewMapCommandTest, BadOptionsExitWithTwoAndWriteNothing) {
  const std::string path = folder.File("bad.map");
  // After values out of range or of the wrong form come a missing --out, a missing --seed, a
  // repeated option, an unknown one, an option without its value and a name without dashes.
  const std::vector<std::vector<std::string>> cases = {
      {"--seed", "1", "--out", path, "--resolution", "4"},
      {"--seed", "1", "--out", path, "--country-size", "29"},
      {"--seed", "1", "--out", path, "--country-size", "151"},
      {"--seed", "1", "--out", path, "--proportions", "71"},
      {"--seed", "1", "--out", path, "--shapes", "19"},
      {"--seed", "1", "--out", path, "--lake", "-1"},
      {"--seed", "1", "--out", path, "--land", "91"},
      {"--seed", "1", "--out", path, "--islands", "2.5"},
      {"--seed", "1", "--out", path, "--players", "7"},
      {"--seed", "1", "--out", path, "--players", "0"},
      {"--seed", "1", "--out", path, "--stamp", "a,b"},
      {"--seed", "-1", "--out", path},
      {"--seed", "1"},
      {"--out", path},
      {"--seed", "1", "--out", path, "--seed", "2"},
      {"--seed", "1", "--out", path, "--sea", "3"},
      {"--seed", "1", "--out"},
      {"seed", "1"},
  };
  for (const auto& args : cases) {
    EXPECT_EQ(Run(args), 2) << args.back();
    EXPECT_FALSE(err.str().empty());
    EXPECT_FALSE(std::filesystem::exists(path)) << args.back();
  }
}

TEST_F(NewMapCommandTest, AnUnwritablePlaceExitsWithOne) {
  EXPECT_EQ(Run({"--seed", "1", "--out", folder.File("no/such/folder/m.map")}), 1);
  EXPECT_NE(err.str().find("WriteMapData - "), std::string::npos);
}

}  // namespace
}  // namespace tumbra
