/*
 * Runs menu commands, keys and the close handler on a fixture game, then reads the outcome from
 * the menu items, the settings, the settings file and what the platform recorded. The first group
 * starts on the title screen, reached by one timer tick after the start; the second starts inside
 * a running game. A disabled item swallows its command, so several tests enable the item by hand
 * to get past that gate and reach the behaviour they check.
 */
#include <filesystem>

#include "rules/game_start.h"
#include "app/commands.h"
#include "app/game_loop.h"
#include "app/menus.h"
#include "app/label_colors.h"
#include "app/messages.h"
#include "app/status_lines.h"
#include "game_fixture.h"
#include "turn_fixture.h"

namespace tumbra {
namespace {

using C = MenuCommand;

class CommandsTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    GameTimerTick(game);  // the title screen
    ASSERT_EQ(game.state.AppState, kAppTitle);
  }
  bool Enabled(C c) const { return game.window.Item(c).enabled; }
};

TEST_F(CommandsTest, MenusForGameOverFollowTheLastMap) {
  // With no last map yet, both items stay off. The setup call reads LastMapName when it runs, so
  // it has to be repeated after the name changes.
  SetupMenusForGameOver(game);
  EXPECT_FALSE(Enabled(C::NewGameSameMap));
  EXPECT_FALSE(Enabled(C::HiScores));
  game.state.LastMapName = "/maps/Pangaea.map";
  SetupMenusForGameOver(game);
  EXPECT_TRUE(Enabled(C::NewGameSameMap));
  EXPECT_TRUE(Enabled(C::HiScores));
}

TEST_F(CommandsTest, MenusForGameLocalAndNetworked) {
  SetupMenusForGame(game);
  for (C c : {C::NewGameNewMap, C::NewGameSameMap, C::NewGameLoadMap, C::LoadSavedGame,
              C::JoinNetworkGame, C::GetOptionsFromMapFile, C::Players, C::Chat})
    EXPECT_FALSE(Enabled(c)) << static_cast<int>(c);
  for (C c : {C::SaveMap, C::AbortGame, C::HiScores, C::Statistics, C::GameLog})
    EXPECT_TRUE(Enabled(c)) << static_cast<int>(c);

  // Becoming a network client flips exactly the two items checked here: high scores were on and
  // chat off in the local game above.
  game.state.NetRole = kNetClient;
  SetupMenusForGame(game);
  EXPECT_FALSE(Enabled(C::HiScores));
  EXPECT_TRUE(Enabled(C::Chat));

  // Back to no game hides the game's controls and enables the way to a new one.
  game.window.Control(ControlId::PassTurnBut).visible = true;
  game.window.Control(ControlId::PlyrFrame).visible = true;
  SetupMenusForGameOver(game);
  // Both controls were made visible just before the call, so these checks fail unless the call
  // itself hides them.
  EXPECT_FALSE(game.window.Control(ControlId::PassTurnBut).visible);
  EXPECT_FALSE(game.window.Control(ControlId::PlyrFrame).visible);
  EXPECT_TRUE(Enabled(C::NewGameNewMap));
  EXPECT_FALSE(Enabled(C::Chat));
  EXPECT_FALSE(Enabled(C::SaveGame));
  EXPECT_FALSE(Enabled(C::GameLog));
}

TEST_F(CommandsTest, SettingsDialogsSeeFiveOnTheTitleAndFourElsewhere) {
  struct Case {
    C command;
    WindowId window;
    std::int16_t before;
    // The state while the window is open, which differs from the one before and after the command.
    std::int16_t seen;
  };
  // The starting state alone doesn't decide the value: on the title Terraform gets
  // kAppDialogOnTitle, while Players and HiScores get kAppWindowHolds.
  const Case cases[] = {
      {C::Terraform, WindowId::Terraform, kAppTitle, kAppDialogOnTitle},
      {C::Terraform, WindowId::Terraform, kAppPlaying, kAppWindowHolds},
      {C::GameSettings, WindowId::GameSettings, kAppTitle, kAppDialogOnTitle},
      {C::GameSettings, WindowId::GameSettings, kAppPlaying, kAppWindowHolds},
      {C::GraphicsOptions, WindowId::GraphicsOptions, kAppTitle, kAppDialogOnTitle},
      {C::Players, WindowId::Players, kAppTitle, kAppWindowHolds},
      {C::HiScores, WindowId::HiScores, kAppTitle, kAppWindowHolds},
      {C::Statistics, WindowId::Statistics, kAppPlaying, kAppWindowHolds},
  };
  for (const Case& c : cases) {
    game.state.AppState = c.before;
    // Enabled by hand, since the item may be off in the state this case pretends to be in.
    game.window.Item(c.command).enabled = true;
    std::int16_t seen = 0;
    // A value no case expects, so a command that opens nothing fails the comparison.
    WindowId shown = WindowId::kCount;
    // The temporary state can only be observed while the window is being shown, because it has
    // been put back when OnMenuCommand returns. The hook is installed anew on each pass since it
    // captures that pass's locals.
    platform.onShow = [&](WindowId id, bool) {
      shown = id;
      seen = game.state.AppState;
    };
    OnMenuCommand(game, c.command);
    EXPECT_EQ(shown, c.window) << static_cast<int>(c.command);
    EXPECT_EQ(seen, c.seen) << static_cast<int>(c.command);
    EXPECT_EQ(game.state.AppState, c.before) << "restored after " << static_cast<int>(c.command);
  }
}

TEST_F(CommandsTest, StatisticsOpenOnlyDuringAGame) {
  // With the item on, the refusal must come from the state, which is still the title.
  game.window.Item(C::Statistics).enabled = true;
  OnMenuCommand(game, C::Statistics);
  EXPECT_TRUE(platform.windowsShown.empty());
}

TEST_F(CommandsTest, SaveGameWithoutAMapNameIsRefused) {
  game.window.Item(C::SaveGame).enabled = true;
  OnMenuCommand(game, C::SaveGame);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "You must save this map before you can save the game.");
  EXPECT_EQ(platform.messages[0].title, "Map Not Saved");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
}

TEST_F(CommandsTest, DisabledItemsDoNothing) {
  // Pins the precondition: an enabled SaveGame would put up the refusal message, so the empty list
  // shows that the command never ran.
  ASSERT_FALSE(Enabled(C::SaveGame));
  OnMenuCommand(game, C::SaveGame);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(CommandsTest, HelpFileShownWhenPresentElseTheMessage) {
  OnMenuCommand(game, C::ViewHelpFile);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Could not find Tumbra.hlp.");
  EXPECT_EQ(platform.messages[0].title, "Tumbra Help");
  EXPECT_TRUE(platform.helpShown.empty());

  // The same command now finds a file. The message count stays at the 1 left by the first call, so
  // help replaces the message rather than adding to it.
  testing::WriteBytes(game.state.HelpPath, "<html></html>");
  OnMenuCommand(game, C::ViewHelpFile);
  ASSERT_EQ(platform.helpShown.size(), 1u);
  EXPECT_EQ(platform.helpShown[0], game.state.HelpPath);
  EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(CommandsTest, PreferenceItemsMoveTheCheckAndTheSetting) {
  OnMenuCommand(game, C::BordersHashMarks);
  EXPECT_EQ(game.state.Settings.Borders, 3);
  // The group acts like radio buttons: exactly the chosen item, number 3 here, may carry the
  // check.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(game.window.Item(BordersItem(i)).checked, i == 3);

  OnMenuCommand(game, C::SpeedSlow);
  EXPECT_EQ(game.state.Settings.AISpeed, 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(game.window.Item(SpeedItem(i)).checked, i == 4);

  OnMenuCommand(game, C::SoundOff);
  EXPECT_EQ(game.state.Settings.Sound, 2);
  EXPECT_FALSE(game.window.Item(SoundItem(1)).checked);
  EXPECT_TRUE(game.window.Item(SoundItem(2)).checked);
}

TEST_F(CommandsTest, ExitEscapeAndCloseWriteTheSettingsAndEnd) {
  for (int way = 0; way < 3; ++way) {
    // Clears what the previous way out left behind; otherwise an old file or quit flag could pass
    // for this one's work. LandPct also differs per pass: 50, 51, 52.
    std::filesystem::remove(Ini());
    platform.quitRequested = false;
    game.state.Settings.LandPct = static_cast<std::int16_t>(50 + way);
    if (way == 0) OnMenuCommand(game, C::Exit);
    if (way == 1) OnKey(game, Key::Escape);
    if (way == 2) OnCloseWindow(game);
    EXPECT_TRUE(platform.quitRequested) << way;
    // Including the line end makes the match exact, so a value such as 500 can't pass for 50.
    EXPECT_NE(testing::ReadBytes(Ini()).find("LandPct=" + std::to_string(50 + way) + "\r\n"),
              std::string::npos)
        << way;
  }
}

TEST_F(CommandsTest, HiddenKeysOpenTheNetworkViews) {
  OnKey(game, Key::ShiftD);
  OnKey(game, Key::ShiftN);
  ASSERT_EQ(platform.windowsShown.size(), 2u);
  EXPECT_EQ(platform.windowsShown[0], WindowId::NetworkDebug);
  EXPECT_EQ(platform.windowsShown[1], WindowId::NetworkOptions);
  EXPECT_FALSE(platform.quitRequested);
}

// A running game: a human in slot 1, to place reinforcements.
class CommandsInAGameTest : public testing::TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    StartOnWorld({1, 2, 0, 0, 0, 0}, {{1, 1}, {9, 2}});
  }
};

TEST_F(CommandsInAGameTest, RefreshRewritesTheCommentaryInThePlayersColours) {
  UpdateMessages(game);
  // Kept as the reference text that Refresh has to reproduce.
  const std::string line = CommentaryText(game);
  ASSERT_NE(line.find("Player 1: Place"), std::string::npos) << line;
  // Whatever the line showed since, Refresh puts back what the turn asks for.
  SetCommentary(game, "stale");
  // The colours are spoiled as well as the text, so Refresh must restore both.
  SetCommentaryPlainColors(game);
  OnMenuCommand(game, C::Refresh);
  EXPECT_EQ(CommentaryText(game), line);
  const LabelColors colors = PlayerColors(game.state, 1);
  EXPECT_EQ(game.window.Control(ControlId::Commentary).back, colors.back);
  EXPECT_EQ(game.window.Control(ControlId::Commentary).fore, colors.fore);
}

}  // namespace
}  // namespace tumbra
