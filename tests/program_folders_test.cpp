// Where a portable and an installed copy keep their files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ai/personality.h"
#include "app/program_folders.h"
#include "game_fixture.h"
#include "storage/map_file_write.h"

namespace tumbra {
namespace {

namespace fs = std::filesystem;
using testing::GameFixture;
using testing::ReadBytes;
using testing::WriteBytes;

// Lays out a program folder and a user folder inside the fixture's own folder, so that no test
// touches a real home. Program() ends in a slash and UserData() does not; the expected paths add
// it where needed.
class ProgramFoldersTest : public GameFixture {
 protected:
  std::string Program() const { return folder.File("opt") + "/"; }
  std::string UserData() const { return folder.File("home/.local/share/tumbra"); }
  // Makes the program side only. The user's folder stays missing, so a test can tell whether the
  // code under test created it.
  void SetUp() override { fs::create_directories(Program() + "Maps"); }
};

TEST_F(ProgramFoldersTest, TheFoldersFollowWhetherTheProgramFolderCanBeWritten) {
  // An ordinary file where a folder would be needed: nothing can be created below it, which makes
  // the last case's user folder impossible.
  WriteBytes(folder.File("a-file"), "x");
  struct Case {
    const char* name;
    std::string userData;
    bool writable;
    bool installed;
  };
  const Case cases[] = {
      {"a portable copy keeps everything beside it", UserData(), true, false},
      {"an installed copy goes to the user's folder", UserData(), false, true},
      {"without a user folder everything stays", "", false, false},
      {"a user folder that cannot be made changes nothing", folder.File("a-file") + "/tumbra",
       false, false},
  };
  for (const Case& c : cases) {
    // The program folder is passed without its closing slash, and the result must have one.
    const ProgramFolders got = ChooseProgramFolders(folder.File("opt"), c.userData, c.writable);
    EXPECT_EQ(got.program, Program()) << c.name;
    EXPECT_EQ(got.user, c.installed ? UserData() + "/" : Program()) << c.name;
    if (c.installed) {
      // Choosing the user's folder also creates it, together with its Maps folder.
      EXPECT_TRUE(fs::is_directory(UserData() + "/Maps")) << c.name;
    }
  }
}

TEST_F(ProgramFoldersTest, AFolderIsWritableOnlyWhenAFileCanBeMadeInIt) {
  EXPECT_TRUE(CanWriteFolder(Program()));
  EXPECT_TRUE(fs::is_empty(Program() + "Maps"));  // the probe is gone again
  EXPECT_FALSE(CanWriteFolder(folder.File("missing")));
}

// An installed copy starts with its settings, its snapshot, custom personalities and the file
// dialogs' Maps/ in the user's folder, its help and sounds beside the program, and the shipped
// maps offered in the user's Maps/ without overwriting the user's own.
TEST_F(ProgramFoldersTest, AnInstalledCopyWritesOnlyIntoTheUsersFolder) {
  // Three files for the three outcomes: Island is missing on the user's side and gets copied,
  // Coast exists there and must keep the user's text, and notes.txt is no map and stays behind.
  WriteBytes(Program() + "Maps/Island.map", "shipped island");
  WriteBytes(Program() + "Maps/Coast.map", "shipped coast");
  WriteBytes(Program() + "Maps/notes.txt", "not a map");
  fs::create_directories(UserData() + "/Maps");
  WriteBytes(UserData() + "/Maps/Coast.map", "my own coast");
  // Only the flag says the program folder cannot be written. On disk it can, so a stray write
  // there would succeed and be caught by the checks that no such file exists.
  const ProgramFolders folders = ChooseProgramFolders(Program(), UserData(), false);
  ASSERT_TRUE(Startup(game, folders));

  const std::string user = UserData() + "/";
  EXPECT_EQ(game.state.IniPath, user + "Tumbra.ini");
  EXPECT_EQ(game.state.MapsFolder, user + "Maps/");
  EXPECT_EQ(game.state.HelpPath, Program() + "Tumbra.hlp");
  EXPECT_EQ(game.state.SfxFolder, Program() + "Sfx/");
  EXPECT_EQ(CustomFilePath(game, 2), user + "Custom2.AI");
  EXPECT_TRUE(fs::exists(user + "Tumbra.ini"));
  EXPECT_FALSE(fs::exists(Program() + "Tumbra.ini"));
  EXPECT_EQ(ReadBytes(user + "Maps/Island.map"), "shipped island");
  EXPECT_EQ(ReadBytes(user + "Maps/Coast.map"), "my own coast");
  EXPECT_FALSE(fs::exists(user + "Maps/notes.txt"));

  game.map->MapName = "Island";
  // The snapshot is named DEBUG.map whatever the map is called, and it too must land in the user's
  // folder.
  ASSERT_TRUE(WriteStartSnapshot(game));
  EXPECT_TRUE(fs::exists(user + "DEBUG.map"));
  EXPECT_FALSE(fs::exists(Program() + "DEBUG.map"));
}

TEST_F(ProgramFoldersTest, APortableCopyKeepsEverythingBesideTheProgram) {
  WriteBytes(Program() + "Maps/Island.map", "shipped island");
  // Here Startup gets the two folders rather than a finished choice, and since the program folder
  // can be written, it must settle on the portable layout.
  ASSERT_TRUE(Startup(game, Program(), UserData()));
  EXPECT_EQ(game.state.IniPath, Program() + "Tumbra.ini");
  EXPECT_EQ(game.state.MapsFolder, Program() + "Maps/");
  EXPECT_EQ(CustomFilePath(game, 1), Program() + "Custom1.AI");
  EXPECT_TRUE(fs::exists(Program() + "Tumbra.ini"));
  // A portable copy must not even create the user's folder.
  EXPECT_FALSE(fs::exists(UserData()));
}

}  // namespace
}  // namespace tumbra
