/*
 * Runs the program's startup against a scripted platform and temporary folders, then checks the
 * settings, paths, menus and timers it leaves behind. Tests either go through the fixture's Start
 * and StartWithIni or build a platform, folder and Game of their own and call Startup directly.
 * Startup leaves the state at the rebuilding of the title, and the first GameTimerTick carries it
 * on to the title itself, so a test that needs the title has to tick once first.
 */
#include <cerrno>
#include <filesystem>

#include "app/commands.h"
#include "app/game_loop.h"
#include "app/layout.h"
#include "app/settings_collect.h"
#include "game_fixture.h"

namespace tumbra {
namespace {

using testing::GameFixture;
using testing::ReadBytes;

class StartupTest : public GameFixture {};

TEST_F(StartupTest, FreshFolderStartsWithTheStartValuesAndWritesThem) {
  ASSERT_TRUE(Start());
  const GameSettings& s = game.state.Settings;
  EXPECT_EQ(s.Resolution, 2);
  EXPECT_EQ(s.Borders, 5);
  EXPECT_EQ(s.AISpeed, 3);
  EXPECT_EQ(s.Sound, 1);
  EXPECT_EQ(game.state.AppState, kAppRebuildTitle);
  EXPECT_EQ(game.state.NetRole, kNetNone);
  EXPECT_EQ(game.state.NetPort, 3737);
  EXPECT_EQ(game.state.AckTimeout, 250);
  EXPECT_EQ(game.state.NumActivePlayers, 6);
  EXPECT_EQ(game.state.Players[1].PlayerKind, kKindHuman);
  EXPECT_EQ(game.state.Players[4].PlayerColor, 9);
  EXPECT_EQ(game.state.Players[6].PlayerName, "Player 6");
  // The settings file is created with what the program starts with.
  const std::string ini = ReadBytes(Ini());
  EXPECT_NE(ini.find("CountrySize=90\r\n"), std::string::npos);
  EXPECT_NE(ini.find("Player2=Player 2,3,2,1\r\n"), std::string::npos);
  EXPECT_EQ(ini.find("Created="), std::string::npos);
}

TEST_F(StartupTest, PathsLieInTheProgramFolder) {
  ASSERT_TRUE(Start());
  const std::string base = folder.Root().string() + "/";
  EXPECT_EQ(game.state.IniPath, base + "Tumbra.ini");
  EXPECT_EQ(game.state.HelpPath, base + "Tumbra.hlp");
  EXPECT_EQ(game.state.MapsFolder, base + "Maps/");
  EXPECT_EQ(game.state.SfxFolder, base + "Sfx/");
}

TEST_F(StartupTest, SecondCopyEndsSilentlyAndTouchesNothing) {
  platform.otherInstanceRunning = true;
  // Startup gives up before it writes the settings file, shows a message or enables the game
  // timer.
  EXPECT_FALSE(Start());
  EXPECT_FALSE(std::filesystem::exists(Ini()));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_FALSE(platform.TimerOf(TimerId::Game).enabled);
}

TEST_F(StartupTest, ResolutionIsLoweredToWhatTheScreenAllows) {
  struct Case {
    int screenWidth;
    int fileResolution;
    int expected;
    int maxResolution;
  };
  // The screen width sets the ceiling: 799 allows 1, 900 allows 2 and 1024 allows 3. The file's
  // value is lowered to it but not raised, so at 1280 a file that asks for 1 keeps 1 while
  // MaxResolution is 3.
  for (const Case c : {Case{900, 3, 2, 2}, Case{1024, 3, 3, 3}, Case{700, 3, 1, 1},
                       Case{799, 2, 1, 1}, Case{1280, 1, 1, 3}}) {
    ScriptedPlatform p;
    p.screen = {c.screenWidth, 768};
    testing::TempFolder f;
    testing::WriteBytes(f.File("Tumbra.ini"), "Resolution=" + std::to_string(c.fileResolution) + "\r\n");
    Game g(p, 1);
    ASSERT_TRUE(Startup(g, f.Root().string()));
    EXPECT_EQ(g.state.Settings.Resolution, c.expected) << c.screenWidth;
    EXPECT_EQ(g.state.MaxResolution, c.maxResolution) << c.screenWidth;
  }
}

TEST_F(StartupTest, GarbageSettingsFileStartsWithStartValues) {
  // The entries are broken in different ways: numbers out of range, raw bytes, a line without a
  // key, one without a value, text for a number, and a last line with neither an equals sign nor a
  // line end. The space after \xfe also ends that hex escape.
  ASSERT_TRUE(StartWithIni(
      "Resolution=9\r\nBorders=-4\r\n\xff\xfe garbage\r\n=5\r\nSound\r\nAISpeed=abc\r\n"
      "UnoccupiedColor=12\r\nPlayer3=,99,7,0\r\nCountrySize=1000\r\nAnimSpeed=0\r\nIsla"));
  const GameSettings& s = game.state.Settings;
  EXPECT_EQ(s.Resolution, 2);
  EXPECT_EQ(s.Borders, 5);
  EXPECT_EQ(s.AISpeed, 3);
  EXPECT_EQ(s.UnoccupiedColor, 6);
  EXPECT_EQ(s.CountrySize, 90);
  EXPECT_EQ(game.state.BallInterval, 20);
  EXPECT_EQ(game.state.Players[3].PlayerName, "Player 3");
  EXPECT_EQ(game.state.Players[3].PlayerColor, 5);
  EXPECT_EQ(game.state.Players[3].PlayerKind, kKindComputer);
  EXPECT_EQ(game.state.Players[3].PlayerPersonality, 1);
  // The menu checks follow the settings actually in force.
  EXPECT_TRUE(game.window.Item(BordersItem(5)).checked);
  EXPECT_TRUE(game.window.Item(SpeedItem(3)).checked);
}

TEST_F(StartupTest, SettingsFromTheFileReachTheMenusAndTimers) {
  ASSERT_TRUE(StartWithIni("Borders=2\r\nSound=2\r\nAISpeed=1\r\nAnimSpeed=35\r\n"));
  // Looks at the whole group, so a second item left checked would fail too.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(game.window.Item(BordersItem(i)).checked, i == 2);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(game.window.Item(SpeedItem(i)).checked, i == 1);
  EXPECT_TRUE(game.window.Item(SoundItem(2)).checked);
  EXPECT_FALSE(game.window.Item(SoundItem(1)).checked);
  EXPECT_EQ(platform.TimerOf(TimerId::Ball).interval, 35);
  EXPECT_TRUE(platform.TimerOf(TimerId::Ball).enabled);
  EXPECT_EQ(platform.TimerOf(TimerId::Game).interval, 50);
  EXPECT_EQ(platform.TimerOf(TimerId::Flash).interval, 25);
}

TEST_F(StartupTest, StartsWithTheMenusOfNoGame) {
  ASSERT_TRUE(Start());
  using C = MenuCommand;
  for (C c : {C::NewGameNewMap, C::NewGameLoadMap, C::LoadSavedGame, C::JoinNetworkGame,
              C::GetOptionsFromMapFile, C::Players, C::Exit, C::Terraform})
    EXPECT_TRUE(game.window.Item(c).enabled) << static_cast<int>(c);
  for (C c : {C::NewGameSameMap, C::HiScores, C::Chat, C::SaveMap, C::SaveGame, C::AbortGame,
              C::Statistics, C::GameLog})
    EXPECT_FALSE(game.window.Item(c).enabled) << static_cast<int>(c);
  EXPECT_EQ(game.window.caption, "Tumbra");
}

TEST_F(StartupTest, FirstTickBuildsTheTitleScreenOnAFreshMap) {
  ASSERT_TRUE(Start());
  // Kept only to compare addresses; the tick may replace the map, so it must not be dereferenced
  // afterwards.
  const Map* before = game.map.get();
  GameTimerTick(game);
  EXPECT_EQ(game.state.AppState, kAppTitle);
  EXPECT_NE(game.map.get(), before);
  // 86 by 60 gives the 5160 squares from which the country count is worked out further down.
  EXPECT_EQ(game.map->Xsize(), 86);
  EXPECT_EQ(game.map->Ysize(), 60);
}

TEST_F(StartupTest, TitleAfterAGameKeepsTheLastMap) {
  ASSERT_TRUE(Start());
  // With this flag set the title is shown over the map already there; the tick still moves the
  // state on.
  game.state.GamePlayedOnce = true;
  const Map* before = game.map.get();
  GameTimerTick(game);
  EXPECT_EQ(game.map.get(), before);
  EXPECT_EQ(game.state.AppState, kAppTitle);
}

TEST_F(StartupTest, TickArrivingDuringATickIsSkipped) {
  ASSERT_TRUE(Start());
  int nested = 0;
  // Called when the title build lets events through, so it stands for a timer firing inside a
  // running tick. If the inner tick were not skipped, it would build the title again with pauses
  // of its own, and nested would pass 3.
  platform.onDoEvents = [&] {
    ++nested;
    if (nested > 3) return;  // keep the recursion finite if the guard were missing
    GameTimerTick(game);
  };
  GameTimerTick(game);
  // Each of the title build's three pauses lets one tick in; none of them rebuilds again.
  EXPECT_EQ(nested, 3);
  EXPECT_EQ(game.state.AppState, kAppTitle);
}

TEST_F(StartupTest, TwoGamesLiveSideBySide) {
  // Both games run in one process, each with its own platform and folder. A setting kept in a
  // global would show up here as the same Borders or player name in both.
  ScriptedPlatform otherPlatform;
  testing::TempFolder otherFolder;
  Game other(otherPlatform, 2);
  ASSERT_TRUE(StartWithIni("Borders=1\r\nPlayer1=Ann,2,1,1\r\n"));
  ASSERT_TRUE(Startup(other, otherFolder.Root().string()));
  EXPECT_EQ(game.state.Settings.Borders, 1);
  EXPECT_EQ(other.state.Settings.Borders, 5);
  EXPECT_EQ(game.state.Players[1].PlayerName, "Ann");
  EXPECT_EQ(other.state.Players[1].PlayerName, "Player 1");
  EXPECT_NE(game.rng.Next(), other.rng.Next());
}

// The players read from the file are the ones counted, also when a later entry stops the reading.
TEST_F(StartupTest, ThePlayersOfTheFileAreCounted) {
  struct Case {
    const char* players;
    int active;
  };
  // After the name come colour, kind and personality; kind 0 takes the slot out of the count. In
  // the third row the entry for Player4 comes after the one that stops the reading, so slot 4
  // keeps its start value and four players remain.
  const Case cases[] = {
      {"Player3=Cy,5,0,1\r\nPlayer4=Di,9,0,1\r\nPlayer5=Ed,7,0,1\r\nPlayer6=Fa,4,0,1\r\n", 2},
      {"Player4=Di,9,0,1\r\nPlayer5=Ed,7,0,1\r\nPlayer6=Fa,4,0,1\r\n", 3},
      {"Player5=Ed,7,0,1\r\nPlayer6=Fa,4,0,1\r\nBorders=99999\r\nPlayer4=Di,9,0,1\r\n", 4},
      {"Player6=Fa,4,3,1\r\n", 6},
  };
  for (const Case& c : cases) {
    ScriptedPlatform p;
    testing::TempFolder f;
    testing::WriteBytes(f.File("Tumbra.ini"), c.players);
    Game g(p, 1);
    ASSERT_TRUE(Startup(g, f.Root().string()));
    EXPECT_EQ(g.state.NumActivePlayers, c.active) << c.players;
    EXPECT_EQ(g.state.NumActivePlayers, CalcNumPlayers(g)) << c.players;
  }
}

TEST_F(StartupTest, TheFirstNewMapIsMadeForThePlayersOfTheFile) {
  // Int(5160 * 0.7 / 70) = 51 countries: a multiple of three players, where six would ask for 54.
  ASSERT_TRUE(StartWithIni(
      "CountrySize=70\r\nLandPct=70\r\nResolution=2\r\n"
      "Player4=Di,9,0,1\r\nPlayer5=Ed,7,0,1\r\nPlayer6=Fa,4,0,1\r\n"));
  // The tick comes first so that the title is up before the menu command is given.
  GameTimerTick(game);
  OnMenuCommand(game, MenuCommand::NewGameNewMap);
  ASSERT_EQ(game.state.AppState, kAppPlaying);
  EXPECT_EQ(game.state.CountryCount, 51);
  EXPECT_EQ(game.map->NumberOfCountries(), 51);
}

// A folder that cannot be written still starts; the settings file it cannot create gives the
// file error once, and the game goes on with the start values.
TEST_F(StartupTest, AnUnwritableFolderStartsAndReportsTheSettingsFile) {
  testing::WriteBytes(folder.File("plain"), "x");  // a file where the folder should be
  // The folder's name is a plain file, so a path below it fails with ENOTDIR. This holds whatever
  // rights the test runs with, unlike a read-only folder, which root can still write to.
  ASSERT_TRUE(Startup(game, folder.File("plain")));
  // A hard stop if the count is off, since the next lines read messages[0].
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].text.find("\nMakeINI - " + std::to_string(ENOTDIR) + " - "),
            std::string::npos)
      << platform.messages[0].text;
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Critical);
  EXPECT_TRUE(platform.TimerOf(TimerId::Game).enabled);
  EXPECT_EQ(game.state.NumActivePlayers, 6);
}

}  // namespace
}  // namespace tumbra
