// The chat window's flows in a whole program on the scripted desktop: the host of a network
// game with one client seated in slot 2, heard through the far end of its connection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/chat_window.h"
#include "app/commands.h"
#include "app/game_loop.h"
#include "app/menus.h"
#include "game_fixture.h"
#include "net_lobby_fixture.h"
#include "platform/scripted_connection.h"

namespace tumbra {
namespace {

class ChatWindowTest : public testing::GameFixture {
 protected:
  std::unique_ptr<MemoryConnection> client;

  void SetUp() override {
    ASSERT_TRUE(Start());
    GameTimerTick(game);  // the title screen
    game.state.Players[2].PlayerKind = kKindNetwork;
    game.state.NetRole = kNetHost;
    game.network.transport.SetRole(kNetHost);
    auto [hostEnd, far] = MakeMemoryConnectionPair();
    ASSERT_TRUE(game.network.transport.Attach(1, std::move(hostEnd)));
    game.network.transport.SetNetArray(1, 2);
    client = std::move(far);
    // The window is made when first shown, as the desktop does.
    platform.onShow = [this](WindowId id, bool) {
      if (id == WindowId::Chat && !made) {
        OpenChatWindow(game);
        made = true;
      }
    };
  }
  // Receive hands over what has arrived since the last call, so a later Heard holds just the newer
  // payloads.
  std::vector<std::string> Heard() { return PayloadsIn(client->Receive()); }
  // New lines enter at the bottom row and push the older ones up, so the row before this one holds
  // the line before it.
  const ChatRow& Last() const { return game.network.chat.Rows()[kChatRows - 1]; }

  // Set once the window has been made. OpenChatWindow empties the rows and the box, so making it
  // again at a later show would wipe the lines the chat still holds.
  bool made = false;
};

TEST_F(ChatWindowTest, TheWindowLooksAsItShould) {
  const ChatWindowModel m = OpenChatWindow(game);
  EXPECT_EQ(m.caption, "Chat");
  EXPECT_EQ(m.sendCaption, "Send");
  EXPECT_EQ(m.exitCaption, "Exit");
  EXPECT_EQ(m.rows, 12);
  EXPECT_EQ(m.nameWidth, 81);
  EXPECT_EQ(m.textWidth, 521);
}

TEST_F(ChatWindowTest, ChatMenuShowsTheWindowBesideTheGameAndAnnouncesThePlayer) {
  OnMenuCommand(game, MenuCommand::Chat);
  EXPECT_TRUE(platform.windowsShown.empty()) << "no network game running: the item is disabled";

  SetupMenusForGame(game);
  OnMenuCommand(game, MenuCommand::Chat);
  ASSERT_EQ(platform.windowsShown, std::vector<WindowId>{WindowId::Chat});
  EXPECT_TRUE(platform.IsWindowOpen(WindowId::Chat));
  // On the wire the line carries the sender's slot and "/me"; the chat's own row has the player's
  // name in its place, here Player 1.
  EXPECT_EQ(Heard(), std::vector<std::string>{"Pssst@1@/me has joined Tumbra chat."});
  EXPECT_EQ(Last().text, "Player 1 has joined Tumbra chat.");
  EXPECT_EQ(game.network.chat.Box(), "");

  // Typed and sent; then "Exit" says goodbye and the lines stay for the next look.
  game.network.chat.SetBox("  good luck");
  // The two leading blanks in the box are dropped before the line goes out.
  EXPECT_EQ(ChatSendPressed(game), ChatSendResult::kSent);
  ChatExitPressed(game);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Pssst@1@good luck",
                                               "Pssst@1@/me has left Tumbra chat."}));
  EXPECT_EQ(game.network.chat.Rows()[kChatRows - 2].text, "good luck");
  EXPECT_EQ(Last().text, "Player 1 has left Tumbra chat.");
}

TEST_F(ChatWindowTest, ALineThatCannotTravelStaysInTheBoxWithTheErrorSound) {
  game.state.Settings.Sound = kSoundOn;
  // The "@" separates the fields of a chat payload, as in "Pssst@1@good luck", so a line that
  // contains one cannot be sent.
  game.network.chat.SetBox("a@b");
  // Counted beforehand, so that sounds played while starting up do not matter. The size check
  // below also makes sure that back() has an entry to read.
  const std::size_t sounds = platform.soundsPlayed.size();
  EXPECT_EQ(ChatSendPressed(game), ChatSendResult::kCannotTravel);
  ASSERT_EQ(platform.soundsPlayed.size(), sounds + 1);
  EXPECT_NE(platform.soundsPlayed.back().find("booboo.wav"), std::string::npos);
  EXPECT_EQ(game.network.chat.Box(), "a@b");
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(Last().text, "");
}

TEST_F(ChatWindowTest, ANewWindowStartsEmpty) {
  // A row and some typed text are put in first, so that the emptiness checked below is the work of
  // OpenChatWindow.
  game.network.chat.ChatTextReceived(2, "old line");
  game.network.chat.SetBox("unsent");
  OpenChatWindow(game);
  for (const ChatRow& row : game.network.chat.Rows()) EXPECT_EQ(row, ChatRow{});
  EXPECT_EQ(game.network.chat.Box(), "");
}

}  // namespace
}  // namespace tumbra
