// Maps and games on disk as a player meets them: the file dialogs, saving a map and a game in
// the middle of play, loading them in another run of the program and playing on exactly as the
// first run does, replaying a map, taking only its options, and every refusal leaving the
// program as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/commands.h"
#include "app/game.h"
#include "app/game_files.h"
#include "app/game_loop.h"
#include "app/map_files.h"
#include "app/menus.h"
#include "app/new_game.h"
#include "app/startup.h"
#include "app/status_lines.h"
#include "fx/debris.h"
#include "platform/scripted_platform.h"
#include "storage/settings_file.h"
#include "storage_test_support.h"

namespace tumbra {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// One run of the program in a folder of its own, past its title screen.
struct Program {
  // Members are built in this order and destroyed in reverse: the game holds on to the platform
  // and both work in the folder, so the folder has to come first and the game last.
  TempFolder folder;
  ScriptedPlatform platform;
  Game game{platform, 5};

  Program() {
    // Googletest's ASSERT macros cannot be used in a constructor, so a failed start is only
    // recorded and the test runs on.
    EXPECT_TRUE(Startup(game, folder.Root().string()));
    // MapsFolder is read only after Startup has run. A folder that is already there is no error
    // for create_directories.
    std::filesystem::create_directories(game.state.MapsFolder);
    GameTimerTick(game);
    // Debris is gone at the next look, so no wait takes time.
    platform.onDoEvents = [this] {
      // The hook captures this Program's address, so a Program must stay where it was built; a
      // copy or a moved one would still clear the debris of the old game.
      if (!DebrisSettled(game)) ResetBalls(game);
    };
  }

  // The name is joined on without a separator, so MapsFolder has to end in one. Tests compare this
  // exact string with MapName and with the path written into the files.
  std::string MapsFile(const std::string& name) const { return game.state.MapsFolder + name; }

  // A new game of four computer players on a small world.
  void StartComputerGame() {
    GameState& s = game.state;
    // Later tests lean on this 1: the map file then holds "Resolution=1", which the case of the
    // map too large for the screen rewrites to 3. The settings have to be in place before the menu
    // command that builds the world.
    s.Settings.Resolution = 1;
    s.Settings.AISpeed = 1;
    s.Settings.Sound = 2;
    for (int slot = 1; slot <= kNumSlots; ++slot)
      s.Players[slot].PlayerKind = slot <= 4 ? kKindComputer : kKindInactive;
    OnMenuCommand(game, MenuCommand::NewGameNewMap);
    // A failure here leaves only this helper; the calling test goes on after it.
    ASSERT_EQ(s.AppState, kAppPlaying);
  }

  void PlayUntilRound(std::int32_t round) {
    // Stops at whichever comes first: the round, the end of the game, or 20000 ticks, which keeps
    // a stuck game from hanging the test. It can therefore stop short without failing, and a test
    // that depends on the round has to check for itself. TurnCounter counts completed rounds, so
    // asking for 3 plays three full rounds.
    for (int tick = 0; tick < 20000 && game.state.AppState == kAppPlaying &&
                       game.state.TurnCounter < round;
         ++tick)
      GameTimerTick(game);
  }

  void Ticks(int n) {
    for (int i = 0; i < n && game.state.AppState == kAppPlaying; ++i) GameTimerTick(game);
  }

  // Saves the map and then the game through the menus, as a player does.
  void SaveMapAndGame(const std::string& map, const std::string& saved) {
    // The map goes first because the saved game refers to it by path and stamp. Each assignment
    // replaces the scripted answers, so the next dialog gets the path meant for it.
    platform.savePaths = {MapsFile(map)};
    OnMenuCommand(game, MenuCommand::SaveMap);
    platform.savePaths = {MapsFile(saved)};
    SaveGameDialog(game, game.state.Turn, game.state.Phase);
  }
};

// Where the game stands: turn, phase, round, players and every country.
std::string Standing(const Game& g) {
  const GameState& s = g.state;
  // Example: "2/1/3|5:40," means turn 2, phase 1, three rounds completed, and player 1 with 5
  // countries and 40 troops. A country reads owner:troops:type:colour. The separators keep 1 and
  // 23 from reading like 12 and 3, so two equal strings mean equal values.
  std::string out = std::to_string(s.Turn) + "/" + std::to_string(s.Phase) + "/" +
                    std::to_string(s.TurnCounter) + "|";
  for (int p = 1; p <= kNumSlots; ++p)
    out += std::to_string(s.Players[p].PlayerCountries) + ":" +
           std::to_string(s.Players[p].PlayerTroops) + ",";
  out += "|";
  const Map& m = *g.map;
  // Countries are numbered from 1 and the last number is included, as are waters and grid cells
  // below.
  for (int c = 1; c <= m.NumberOfCountries(); ++c)
    out += std::to_string(m.Owner(c)) + ":" + std::to_string(m.TroopCount(c)) + ":" +
           std::to_string(m.CountryType(c)) + ":" + std::to_string(m.CountryColor(c)) + ",";
  return out;
}

// The grid and its names.
std::string World(const Game& g) {
  const Map& m = *g.map;
  // Owners and troops are left out, so this text stays the same while a game is played and changes
  // only with the grid or a name. The size comes first so that a 2x3 and a 3x2 grid with the same
  // run of cells still differ.
  std::string out = std::to_string(m.Xsize()) + "x" + std::to_string(m.Ysize()) + "|";
  for (int y = 1; y <= m.Ysize(); ++y)
    for (int x = 1; x <= m.Xsize(); ++x) out += std::to_string(m.Cell(x, y)) + ".";
  for (int c = 1; c <= m.NumberOfCountries(); ++c) out += m.CountryName(c) + "|";
  for (int w = 1; w <= m.NumberOfWaters(); ++w) out += m.WaterName(w) + "|";
  return out;
}

TEST(GameFilesTest, SavingAMapAsksWithTheDialogsTextsAndNamesTheMapAfterItsFile) {
  Program a;
  a.StartComputerGame();
  ScriptedPlatform& p = a.platform;
  // No save path has been scripted yet, so the dialog comes back empty. The platform records the
  // request all the same, which lets the texts be checked.
  OnMenuCommand(a.game, MenuCommand::SaveMap);  // cancelled
  ASSERT_EQ(p.fileDialogs.size(), 1u);
  EXPECT_EQ(p.fileDialogs[0].title, "Save Current Map");
  EXPECT_EQ(p.fileDialogs[0].folder, a.game.state.MapsFolder);
  EXPECT_EQ(p.fileDialogs[0].filter, "Map Files (.map)|*.map|All Files|*.*");
  EXPECT_EQ(p.fileDialogs[0].defaultName, "Tumbra.map");
  EXPECT_TRUE(a.game.map->MapName.empty());

  // Saving must not give the map a new stamp: saved games are matched to their map by it, and
  // those made earlier would no longer load.
  const std::string stamp = a.game.map->MapStamp;  // given at the start of the game
  p.savePaths = {a.MapsFile("Isle.map")};
  OnMenuCommand(a.game, MenuCommand::SaveMap);
  EXPECT_EQ(a.game.map->MapName, a.MapsFile("Isle.map"));
  EXPECT_EQ(a.game.map->MapStamp, stamp);
  const std::string file = ReadBytes(a.MapsFile("Isle.map"));
  EXPECT_NE(file.find("\r\nCreated=" + stamp + "\r\n"), std::string::npos);
  // The file carries its own new path, so the name has to be known when the file is written, not
  // set afterwards. The next test holds the other half: a failed write must not leave that name
  // behind.
  EXPECT_NE(file.find("{Menu and Map Data}\r\n" + a.MapsFile("Isle.map") + "\r\n"),
            std::string::npos);

  OnMenuCommand(a.game, MenuCommand::SaveMap);
  // MapName holds the whole path, but only its last part is offered as the default.
  EXPECT_EQ(p.fileDialogs.back().defaultName, "Isle.map");
}

TEST(GameFilesTest, AMapThatCannotBeWrittenKeepsItsOldName) {
  Program a;
  a.StartComputerGame();
  // The folder in this path does not exist and saving does not create it, so the write fails.
  a.platform.savePaths = {a.folder.File("no such folder/Isle.map")};
  OnMenuCommand(a.game, MenuCommand::SaveMap);
  ASSERT_EQ(a.platform.messages.size(), 1u);
  EXPECT_NE(a.platform.messages[0].text.find("\nWriteMapData - "), std::string::npos);
  EXPECT_TRUE(a.game.map->MapName.empty());
}

TEST(GameFilesTest, SavingAGameSavesTheMapFirstWithItsNewNames) {
  Program a;
  a.StartComputerGame();
  a.PlayUntilRound(2);
  a.platform.savePaths = {a.MapsFile("Isle.map")};
  OnMenuCommand(a.game, MenuCommand::SaveMap);
  // The map file on disk still has the old name at this point. Only the game is saved next, with a
  // single path scripted, so finding the new name in Isle.map shows that saving a game rewrites
  // the map at the path it already has.
  a.game.map->CountryName(1) = "Newland";
  a.platform.savePaths = {a.MapsFile("Monday.sav")};
  SaveGameDialog(a.game, a.game.state.Turn, a.game.state.Phase);
  const FileDialogRequest& asked = a.platform.fileDialogs.back();
  EXPECT_EQ(asked.title, "Save Current Game");
  // The default comes from the map's name with the ending changed, Isle.map giving Isle.sav,
  // whatever the player then picks.
  EXPECT_EQ(asked.defaultName, "Isle.sav");
  EXPECT_EQ(asked.filter, "Save Files (.sav)|*.sav|All Files|*.*");
  EXPECT_EQ(asked.folder, a.game.state.MapsFolder);
  EXPECT_NE(ReadBytes(a.MapsFile("Isle.map")).find("{Country Names}\r\nNewland\r\n"),
            std::string::npos);
  const std::string saved = ReadBytes(a.MapsFile("Monday.sav"));
  // These two lines tie a saved game to its map: the path says where to look, and the stamp says
  // whether the file found there is still the same map.
  EXPECT_NE(saved.find("{Map Path}\r\n" + a.MapsFile("Isle.map") + "\r\nMatchToStamp=" +
                       a.game.map->MapStamp + "\r\n"),
            std::string::npos);
  EXPECT_TRUE(a.platform.messages.empty());
}

TEST(GameFilesTest, ALoadedGameStandsWhereItWasSavedAndGoesOnExactlyAsTheFirstRun) {
  Program a;
  a.StartComputerGame();
  a.PlayUntilRound(3);
  a.Ticks(5);  // somewhere inside a round
  a.game.map->WaterName(1) = "Renamed Sea";
  a.SaveMapAndGame("Isle.map", "Isle.sav");
  // Everything is copied out now, because the first run plays on at the end of the test and its
  // state will move.
  const std::string world = World(a.game);
  const std::string standing = Standing(a.game);
  const auto stats = a.game.stats.StatKilled;
  const std::vector<RoundFigures> chart = a.game.stats.History;
  // Three completed rounds give three chart entries. This also catches a PlayUntilRound that
  // stopped short.
  ASSERT_EQ(chart.size(), 3u);
  std::vector<std::string> log;
  for (const LogEntry& e : a.game.log) log.push_back(LogLine(e));

  Program b;
  // The second run has a folder of its own, so the map can be found only through the path inside
  // the saved game.
  b.platform.openPaths = {a.MapsFile("Isle.sav")};
  OnMenuCommand(b.game, MenuCommand::LoadSavedGame);
  ASSERT_EQ(b.platform.fileDialogs.size(), 1u);
  EXPECT_EQ(b.platform.fileDialogs[0].title, "Load Saved Game");
  EXPECT_EQ(b.platform.fileDialogs[0].filter, kGameFileFilter);
  EXPECT_EQ(b.platform.fileDialogs[0].folder, b.game.state.MapsFolder);
  EXPECT_TRUE(b.platform.messages.empty());
  ASSERT_EQ(b.game.state.AppState, kAppPlaying);
  EXPECT_EQ(World(b.game), world);
  EXPECT_EQ(Standing(b.game), standing);
  EXPECT_EQ(b.game.stats.StatKilled, stats);
  // The statistics chart and the game log go on from where they stood.
  ASSERT_EQ(b.game.stats.History.size(), chart.size());
  for (std::size_t i = 0; i < chart.size(); ++i) {
    EXPECT_EQ(b.game.stats.History[i].Round, chart[i].Round);
    EXPECT_EQ(b.game.stats.History[i].Countries, chart[i].Countries);
    EXPECT_EQ(b.game.stats.History[i].Troops, chart[i].Troops);
    EXPECT_EQ(b.game.stats.History[i].Score, chart[i].Score);
  }
  std::vector<std::string> loadedLog;
  for (const LogEntry& e : b.game.log) loadedLog.push_back(LogLine(e));
  EXPECT_EQ(loadedLog, log);
  EXPECT_EQ(b.game.map->MapName, a.MapsFile("Isle.map"));
  EXPECT_FALSE(b.game.window.Item(MenuCommand::NewGameNewMap).enabled);
  EXPECT_TRUE(std::filesystem::exists(b.folder.File("DEBUG.map")));

  // Both runs play on from the same place and make the same moves.
  for (int i = 0; i < 40; ++i) {
    // Forty steps of ten ticks make 400 ticks. Whatever steers play but is not carried by the
    // files, such as the state of the random numbers, would show here as the two runs parting;
    // comparing every ten ticks tells roughly when.
    a.Ticks(10);
    b.Ticks(10);
    ASSERT_EQ(Standing(b.game), Standing(a.game)) << "after " << (i + 1) * 10 << " ticks";
  }
}

TEST(GameFilesTest, AHumansSavedTurnComesBackWithItsControlsAndAClearErrorLine) {
  Program a;
  a.StartComputerGame();
  a.PlayUntilRound(2);
  // Saved where a human would attack or pass.
  for (int i = 0; i < 50 && a.game.state.Phase != kPhaseAct; ++i) a.Ticks(1);
  ASSERT_EQ(a.game.state.Phase, kPhaseAct);
  a.SaveMapAndGame("Isle.map", "Isle.sav");
  // The seat whose turn was saved is a human's in the map file.
  const int seat = a.game.state.Turn;
  const std::int16_t phase = a.game.state.Phase;
  std::string map = ReadBytes(a.MapsFile("Isle.map"));
  // The leading line break and the closing equals sign pin the match to a whole key at the start
  // of a line, "Player3=" for seat 3.
  const std::string key = "\r\nPlayer" + std::to_string(seat) + "=";
  // If the key is missing, the inner find returns npos, and a search starting there returns npos
  // too, so the one assertion below covers both steps.
  const std::size_t kind = map.find(",2,", map.find(key));
  ASSERT_NE(kind, std::string::npos);
  // The kind of player comes from the map file, while the saved game says whose turn it is.
  // Changing the 2 of a computer to the 1 of a human leaves the stamp alone, so the two files
  // still match.
  map.replace(kind, 3, ",1,");
  WriteBytes(a.MapsFile("Isle.map"), map);

  Program b;
  b.platform.openPaths = {a.MapsFile("Isle.sav")};
  OnMenuCommand(b.game, MenuCommand::LoadSavedGame);
  ASSERT_EQ(b.game.state.AppState, kAppPlaying);
  ASSERT_EQ(b.game.state.Turn, seat);
  ASSERT_EQ(b.game.state.Phase, phase);
  EXPECT_TRUE(b.game.window.Control(ControlId::PassTurnBut).visible);
  EXPECT_EQ(b.game.window.Control(ControlId::Oopsie).text, "");
  EXPECT_TRUE(b.game.window.Item(MenuCommand::SaveGame).enabled) << "a human may save again";
}

// Each refusal shows its message and leaves the program on its title screen as it was.
TEST(GameFilesTest, RefusedLoadsShowTheirMessageAndChangeNothing) {
  Program a;
  a.StartComputerGame();
  a.PlayUntilRound(2);
  a.SaveMapAndGame("Isle.map", "Isle.sav");
  // Both files are kept in memory as they were saved; every case damages the copies on disk and
  // the loop writes these back.
  const std::string savedGame = ReadBytes(a.MapsFile("Isle.sav"));
  const std::string savedMap = ReadBytes(a.MapsFile("Isle.map"));

  struct Case {
    const char* what;
    // Sets up one fault, in the files or in the new program, and scripts the path that the dialog
    // returns.
    std::function<void(Program& b)> arrange;
    const char* title;
    const char* text;  // the message, or the file error's tag
  };
  // Replaces the first match only. If the text is not found, the failure is recorded and the text
  // comes back unchanged, since a case that damages nothing would test nothing.
  const auto replace = [](std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const Case cases[] = {
      {"a game file that is not there",
       [&](Program& b) { b.platform.openPaths = {a.MapsFile("Tuesday.sav")}; }, "File Not Found",
       "The specified game could not be found.  Please check the filename and try again."},
      {"a map that was moved",
       [&](Program& b) {
         std::filesystem::rename(a.MapsFile("Isle.map"), a.MapsFile("Moved.map"));
         b.platform.openPaths = {a.MapsFile("Isle.sav")};
       },
       "Map Not Found", "Could not locate the map to which this saved game applies."},
      {"a map replaced under the same name",
       [&](Program& b) {
         WriteBytes(a.MapsFile("Isle.map"),
                    replace(savedMap, "Created=" + a.game.map->MapStamp, "Created=another day"));
         b.platform.openPaths = {a.MapsFile("Isle.sav")};
       },
       "Timestamp Mismatch", "This saved game does not apply to this map."},
      {"a damaged game",
       [&](Program& b) {
         // Puts a 9 in front of the first field of country 1, so a 3 there would become 93.
         WriteBytes(a.MapsFile("Isle.sav"), replace(savedGame, "\r\nC1=", "\r\nC1=9"));
         b.platform.openPaths = {a.MapsFile("Isle.sav")};
       },
       "Tumbra", "\nReadGameData - 22 - "},
      {"a game cut after its game data heading",
       [&](Program& b) {
         // The heading stays and nothing follows it. The two cut files expect 61 in the message,
         // while the files with a wrong line in them expect 22.
         WriteBytes(a.MapsFile("Isle.sav"), savedGame.substr(0, savedGame.find("Turn=")));
         b.platform.openPaths = {a.MapsFile("Isle.sav")};
       },
       "Tumbra", "\nReadGameData - 61 - "},
      {"a game cut before its statistics",
       [&](Program& b) {
         WriteBytes(a.MapsFile("Isle.sav"), savedGame.substr(0, savedGame.find("{Statistics}")));
         b.platform.openPaths = {a.MapsFile("Isle.sav")};
       },
       "Tumbra", "\nReadGameData - 61 - "},
      {"a country with too few fields",
       [&](Program& b) {
         const std::size_t at = savedGame.find("\r\nC1=");
         // The search starts two characters on, past the line break that opens the match, and so
         // finds the one that ends the line. That closing break stays in place when the line is
         // replaced.
         const std::size_t end = savedGame.find("\r\n", at + 2);
         std::string bad = savedGame;
         WriteBytes(a.MapsFile("Isle.sav"), bad.replace(at, end - at, "\r\nC1=3,1"));
         b.platform.openPaths = {a.MapsFile("Isle.sav")};
       },
       "Tumbra", "\nReadGameData - 22 - "},
      {"a player in slot 7",
       [&](Program& b) {
         WriteBytes(a.MapsFile("Isle.sav"), replace(savedGame, "\r\nPlayer6=", "\r\nPlayer7="));
         b.platform.openPaths = {a.MapsFile("Isle.sav")};
       },
       "Tumbra", "\nReadGameData - 22 - "},
      {"a game whose totals do not match its countries",
       [&](Program& b) {
         // A 1 in front of player 1's first field turns 5 into 15. The country lines are
         // untouched, so only comparing the totals with them can reveal the fault.
         WriteBytes(a.MapsFile("Isle.sav"), replace(savedGame, "\r\nPlayer1=", "\r\nPlayer1=1"));
         b.platform.openPaths = {a.MapsFile("Isle.sav")};
       },
       "Tumbra", "\nReadGameData - 22 - "},
      {"a map whose grid ends early",
       [&](Program& b) {
         // The saved game is intact here, so the error has to carry the map reader's tag and not
         // the game reader's.
         WriteBytes(a.MapsFile("Isle.map"), savedMap.substr(0, savedMap.find("{Country Names}")));
         b.platform.openPaths = {a.MapsFile("Isle.sav")};
       },
       "Tumbra", "\nReadMapData - "},
      {"a map larger than the screen",
       [&](Program& b) {
         WriteBytes(a.MapsFile("Isle.map"), replace(savedMap, "Resolution=1", "Resolution=3"));
         // The limit belongs to this case's own Program, so it does not carry over to the others.
         // The map asks for 3 against a limit of 2.
         b.game.state.MaxResolution = 2;
         b.platform.openPaths = {a.MapsFile("Isle.sav")};
       },
       "Map Too Large", "Saved map size is larger than the desktop and cannot be used."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(a.MapsFile("Isle.sav"), savedGame);
    // Only the moved-map case leaves this file behind; removing a file that is not there is no
    // error.
    std::filesystem::remove(a.MapsFile("Moved.map"));
    WriteBytes(a.MapsFile("Isle.map"), savedMap);
    Program b;
    b.game.state.Settings.Ships = 1;  // differs from the map's options
    // This has to run before the copies below are taken, since a case may change the program's
    // state as well as the files.
    c.arrange(b);
    SetCommentary(b.game, "Purple to move.");
    const std::string settings = MakeSettingsBlock(b.game, false);
    const std::string world = World(b.game);
    const HiScoreList scores = b.game.hiScores;
    // What the last game left: its statistics, its chart and its log stay.
    b.game.stats.StatAttacked[1][2] = 7;
    // Filled with something to lose: a load that cleared or overwrote these before it met the
    // fault would be caught, which empty lists could not show.
    b.game.stats.History = {{4, {}, {}, {}}};
    b.game.log = {{4, 1, LogKind::Conquest, "kept"}};
    OnMenuCommand(b.game, MenuCommand::LoadSavedGame);
    // Has to be fatal, because the next lines read the first message. It also rules out a second
    // message for the same fault.
    ASSERT_EQ(b.platform.messages.size(), 1u);
    EXPECT_EQ(b.platform.messages[0].title, c.title);
    EXPECT_NE(b.platform.messages[0].text.find(c.text), std::string::npos)
        << b.platform.messages[0].text;
    EXPECT_EQ(b.game.state.AppState, kAppTitle);
    EXPECT_EQ(CommentaryText(b.game), "Purple to move.");
    EXPECT_EQ(MakeSettingsBlock(b.game, false), settings);
    EXPECT_EQ(World(b.game), world);
    EXPECT_EQ(b.game.hiScores, scores);
    EXPECT_EQ(b.game.stats.StatAttacked[1][2], 7);
    ASSERT_EQ(b.game.stats.History.size(), 1u);
    EXPECT_EQ(b.game.stats.History[0].Round, 4);
    ASSERT_EQ(b.game.log.size(), 1u);
    EXPECT_EQ(b.game.log[0].text, "kept");
    EXPECT_TRUE(b.game.window.Item(MenuCommand::NewGameNewMap).enabled);
  }
}

TEST(GameFilesTest, AMapFileCanGiveItsOptionsAloneOrAWholeNewGameAndThenBeReplayed) {
  Program a;
  // Set before the game starts so that the saved map file carries both values. The second run does
  // not set them itself, so finding them there shows that they came from the file.
  a.game.state.Settings.Ships = 4;
  a.game.state.Players[2].PlayerName = "Quill";
  a.StartComputerGame();
  a.PlayUntilRound(1);
  a.platform.savePaths = {a.MapsFile("Isle.map")};
  OnMenuCommand(a.game, MenuCommand::SaveMap);
  const std::string world = World(a.game);

  // Only the options: the title screen's map stays.
  Program b;
  // Taken before the options are loaded, so that the title map can be told apart both from its old
  // self and from the map in the file.
  const std::string title = World(b.game);
  b.platform.openPaths = {a.MapsFile("Isle.map")};
  OnMenuCommand(b.game, MenuCommand::GetOptionsFromMapFile);
  EXPECT_EQ(b.platform.fileDialogs.back().title, "Load Map");
  EXPECT_EQ(b.platform.fileDialogs.back().filter, kMapFileFilter);
  EXPECT_EQ(b.game.state.Settings.Ships, 4);
  EXPECT_EQ(b.game.state.Players[2].PlayerName, "Quill");
  EXPECT_EQ(b.game.state.Settings.Resolution, 1);
  EXPECT_EQ(b.game.state.AppState, kAppTitle);
  EXPECT_NE(World(b.game), world);
  EXPECT_NE(World(b.game), title) << "the title map is drawn again in the map's size";
  // The title map alone would not show it: the commentary line says what was taken.
  EXPECT_EQ(CommentaryText(b.game), "Options and players taken from Isle.map.");
  // A dialog cancelled takes nothing and says nothing new.
  SetCommentary(b.game, "As it was.");
  // With no path scripted, the dialog counts as cancelled.
  b.platform.openPaths.clear();
  OnMenuCommand(b.game, MenuCommand::GetOptionsFromMapFile);
  EXPECT_EQ(CommentaryText(b.game), "As it was.");

  // The whole map: a new game on it.
  b.platform.openPaths = {a.MapsFile("Isle.map")};
  OnMenuCommand(b.game, MenuCommand::NewGameLoadMap);
  ASSERT_EQ(b.game.state.AppState, kAppPlaying);
  EXPECT_EQ(World(b.game), world);
  EXPECT_EQ(b.game.hiScores, a.game.hiScores);
  // The map was saved after a completed round, yet a game started from a map file begins again at
  // round 0; only a saved game carries the round on.
  EXPECT_EQ(b.game.state.TurnCounter, 0);
  EXPECT_EQ(b.game.state.CountryCount, a.game.map->NumberOfCountries());

  // Once a game on it has ended, the same map is offered again and replayed.
  b.game.state.LastMapName = a.MapsFile("Isle.map");
  b.game.state.AppState = kAppRebuildTitle;
  // The end of a game is staged by hand: the last map's name, the state that asks for a new title
  // screen and the menus are all set before the tick that acts on them.
  SetupMenusForGameOver(b.game);
  GameTimerTick(b.game);
  ASSERT_TRUE(b.game.window.Item(MenuCommand::NewGameSameMap).enabled);
  OnMenuCommand(b.game, MenuCommand::NewGameSameMap);
  ASSERT_EQ(b.game.state.AppState, kAppPlaying);
  EXPECT_EQ(World(b.game), world);
}

TEST(GameFilesTest, AMapNameThatIsNotThereIsRefusedByTheDialogFlow) {
  Program b;
  // The dialog itself returns a path to a missing file, so the check has to be made after it
  // closes. The wording speaks of a map here, and of a game when a saved game is missing.
  b.platform.openPaths = {b.MapsFile("Nowhere.map")};
  OnMenuCommand(b.game, MenuCommand::NewGameLoadMap);
  ASSERT_EQ(b.platform.messages.size(), 1u);
  EXPECT_EQ(b.platform.messages[0].title, "File Not Found");
  EXPECT_EQ(b.platform.messages[0].text,
            "The specified map could not be found.  Please check the filename and try again.");
  EXPECT_EQ(b.game.state.AppState, kAppTitle);
}

}  // namespace
}  // namespace tumbra
