/*
 * Runs the flows that begin a game or call one off, from the title state, and checks what they
 * leave behind in state, menus and files. The fixture starts the program and ticks it once. A flow
 * does its work inside one call, so the tests look into its middle through two hooks of the
 * scripted platform: onModal while a window is up and onDoEvents while events are let through.
 * What a hook sees is copied into locals, because the flow has often put the state back by the
 * time it returns.
 */
#include "app/commands.h"
#include "app/game_loop.h"
#include "app/network_window.h"
#include "app/new_game.h"
#include "platform/scripted_network.h"
#include "app/status_lines.h"
#include "game_fixture.h"

namespace tumbra {
namespace {

class NewGameTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    // A fatal failure here skips the tick as well as the test body, so no test runs on a
    // half-started game.
    ASSERT_TRUE(Start());
    GameTimerTick(game);
  }
};

TEST_F(NewGameTest, LocalGameNeedsNoHost) {
  EXPECT_TRUE(HostIfNeeded(game));
  EXPECT_EQ(game.state.NetRole, kNetNone);
  EXPECT_TRUE(platform.windowsShown.empty());
}

TEST_F(NewGameTest, NetworkSlotOpensTheLobbyAndLeavingItCancels) {
  ScriptedNetwork sockets;
  platform.network = &sockets;
  game.state.Players[2].PlayerKind = kKindNetwork;
  // Filled in while the window is up; by the time HostIfNeeded returns after a cancel, the state
  // is back at the title and the role is gone.
  std::int16_t seenState = 0, seenRole = 0;
  platform.onModal = [&](WindowId id) {
    EXPECT_EQ(id, WindowId::Network);
    seenState = game.state.AppState;
    seenRole = game.state.NetRole;
    // Comes after the two reads because leaving resets the role they are there to record.
    LeaveNetworkGame(game);
  };
  EXPECT_FALSE(HostIfNeeded(game));
  EXPECT_EQ(seenState, kAppWindowHolds);
  EXPECT_EQ(seenRole, kNetHost);
  EXPECT_EQ(game.state.AppState, kAppTitle);
  EXPECT_EQ(game.state.NetRole, kNetNone);

  // A lobby that filled its seats lets the game go ahead as host.
  platform.onModal = [&](WindowId) { game.state.NetState = 4; };
  // Slot 2 is still a network slot from the first half, so the window opens again, this time
  // without anyone leaving.
  EXPECT_TRUE(HostIfNeeded(game));
  EXPECT_EQ(game.state.NetRole, kNetHost);
}

TEST_F(NewGameTest, CancelledNewGameChangesNothing) {
  game.state.Players[3].PlayerKind = kKindNetwork;
  OnMenuCommand(game, MenuCommand::NewGameNewMap);
  EXPECT_EQ(game.state.AppState, kAppTitle);
  EXPECT_TRUE(game.window.Item(MenuCommand::NewGameNewMap).enabled);
  // A slot that is out has -1. Had the new game gone ahead, this would read 0, as the new-map test
  // below shows.
  EXPECT_EQ(game.state.Players[1].PlayerCountries, -1);
}

TEST_F(NewGameTest, NewMapMakesTheWorldAndWritesTheSnapshot) {
  // Leftovers of an earlier game, set so that the zeros checked further down prove a reset.
  game.state.Players[1].PlayerCountries = 5;
  game.state.TurnCounter = 9;
  game.state.Settings.Ships = 4;
  game.state.Settings.CountrySize = 90;
  game.state.Settings.LandPct = 70;
  std::vector<std::string> lines;
  bool menusForGame = false;
  // Samples the commentary at each round of events. menusForGame latches, so it is enough that the
  // item was seen disabled once while the map was being made.
  platform.onDoEvents = [&] {
    lines.push_back(CommentaryText(game));
    menusForGame = menusForGame || !game.window.Item(MenuCommand::NewGameNewMap).enabled;
  };
  OnMenuCommand(game, MenuCommand::NewGameNewMap);
  EXPECT_TRUE(menusForGame);
  // Every slot was out before the new game and is in, without a country yet, after it started.
  for (int slot = 1; slot <= kNumSlots; ++slot) EXPECT_EQ(game.state.Players[slot].PlayerCountries, 0);
  EXPECT_EQ(game.state.TurnCounter, 0);
  EXPECT_EQ(game.state.NavalFactor, 1.0f);
  // Int(5160 * 0.7 / 90) = 40 countries, raised to a multiple of six players.
  EXPECT_EQ(game.state.CountryCount, 42);
  EXPECT_EQ(game.map->NumberOfCountries(), 42);
  // The commentary line counted the work in dots.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Creating map....");
  EXPECT_GT(lines.back().size(), lines.front().size());
  // A new map gets a made-up hi-score list and is written to the snapshot with its stamp.
  EXPECT_EQ(game.hiScores[1].HiScoreValue / 10, 9);
  const std::string snapshot = testing::ReadBytes(folder.File("DEBUG.map"));
  // The carriage returns are part of the search text, so the stamp has to fill its whole line.
  EXPECT_NE(snapshot.find("\r\nCreated=" + game.map->MapStamp + "\r\n"), std::string::npos);
  EXPECT_NE(snapshot.find("\r\n{Menu and Map Data}\r\n\r\n 42 \r\n"), std::string::npos);
  EXPECT_FALSE(game.map->MapStamp.empty());
  EXPECT_TRUE(game.map->MapName.empty());
  // The game has started: the first player is to move and the new-game items wait for its end.
  EXPECT_EQ(game.state.AppState, kAppPlaying);
  EXPECT_TRUE(game.state.GamePlayedOnce);
  EXPECT_EQ(game.state.Turn, game.state.Settings.FirstTurn);
  EXPECT_FALSE(game.window.Item(MenuCommand::NewGameNewMap).enabled);
  // The neutral troops are placed.
  std::int32_t troops = 0;
  for (int c = 1; c <= 42; ++c) troops += game.map->TroopCount(c);
  EXPECT_GT(troops, 0);
}

TEST_F(NewGameTest, SameSeedSameNewMap) {
  ScriptedPlatform otherPlatform;
  testing::TempFolder otherFolder;
  // A second game with its own platform and folder, so that nothing but the seed links it to the
  // fixture's game.
  Game other(otherPlatform, 1);
  ASSERT_TRUE(Startup(other, otherFolder.Root().string()));
  // Same steps as the fixture takes, since an extra or missing draw on the way would set the two
  // generators apart before the maps are made.
  GameTimerTick(other);
  NewGameNewMap(game);
  NewGameNewMap(other);
  for (int x = 1; x <= game.map->Xsize(); ++x)
    for (int y = 1; y <= game.map->Ysize(); ++y)
      ASSERT_EQ(game.map->Cell(x, y), other.map->Cell(x, y));
  EXPECT_EQ(game.map->CountryName(1), other.map->CountryName(1));
}

TEST_F(NewGameTest, SameMapIsRefusedWithoutALastMap) {
  const std::string before = CommentaryText(game);
  // Enabled by hand, so that a greyed-out item cannot be what stops the command.
  game.window.Item(MenuCommand::NewGameSameMap).enabled = true;
  // A new game would turn this 3 into 0.
  game.state.Players[2].PlayerCountries = 3;
  OnMenuCommand(game, MenuCommand::NewGameSameMap);
  EXPECT_EQ(game.state.Players[2].PlayerCountries, 3);
  EXPECT_EQ(CommentaryText(game), before);
}

TEST_F(NewGameTest, FailedLoadsPutTheCommentaryBack) {
  SetCommentary(game, "Purple to move.");
  for (void (*flow)(Game&) : {&NewGameLoadMap, &LoadSavedGame}) {
    std::string during;
    // Keeps the last text shown while the flow ran. If no events were let through it stays empty
    // and the check below fails, so the loading message really has to appear.
    platform.onDoEvents = [&] { during = CommentaryText(game); };
    flow(game);
    EXPECT_TRUE(during == "Loading map..." || during == "Loading game...") << during;
    EXPECT_EQ(CommentaryText(game), "Purple to move.");
    EXPECT_EQ(game.state.AppState, kAppTitle);
  }
}

TEST_F(NewGameTest, LeavingTheJoinWindowLeavesNoNetworkRole) {
  std::int16_t seenRole = 0;
  // The client role exists while the window is open, so it has to be read from inside the modal
  // call.
  platform.onModal = [&](WindowId) { seenRole = game.state.NetRole; };
  OnMenuCommand(game, MenuCommand::JoinNetworkGame);
  EXPECT_EQ(seenRole, kNetClient);
  EXPECT_EQ(game.state.NetRole, kNetNone);
  EXPECT_EQ(game.state.AppState, kAppTitle);
  // The settings file still gets the user's own kinds.
  OnMenuCommand(game, MenuCommand::Exit);
  // The closing line break makes the search match the complete list of fields, not just its
  // beginning.
  EXPECT_NE(testing::ReadBytes(Ini()).find("Player2=Player 2,3,2,1\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tumbra
