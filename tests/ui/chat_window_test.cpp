// The "Chat" window on Qt: opened from the Game menu of a host whose client in slot 2 is the far
// end of an in-memory connection; a received line appears, Enter sends, "Exit" hides it with its
// lines kept, and leaving the network game closes it for good.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/menus.h"
#include "chat_router.h"
#include "net/frame.h"
#include "net/payload.h"
#include "net_lobby_fixture.h"
#include "platform/scripted_connection.h"
#include "ui/chat_window.h"
#include "ui/dialog_parts.h"
#include "window_fixture.h"

namespace tumbra {
namespace {

class ChatWindowTest : public testing::WindowFixture {
 protected:
  std::unique_ptr<MemoryConnection> client;

  void SetUp() override {
    StartWith("");
    game.state.Players[2].PlayerKind = kKindNetwork;
    game.state.NetRole = kNetHost;
    game.network.transport.SetRole(kNetHost);
    auto [hostEnd, far] = MakeMemoryConnectionPair();
    ASSERT_TRUE(game.network.transport.Attach(1, std::move(hostEnd)));
    game.network.transport.SetNetArray(1, 2);
    client = std::move(far);
    SetupMenusForGame(game);
    window.Sync();
  }

  ChatWindow* Shown() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* c = dynamic_cast<ChatWindow*>(w); c && c->isVisible()) return c;
    return nullptr;
  }
  // The payloads the client received since the last look.
  std::vector<std::string> Heard() { return PayloadsIn(client->Receive()); }
  static QString Cell(ChatWindow& w, const char* name, int row) {
    auto* label = w.findChild<QLabel*>(QString(name) + QString::number(row));
    return label ? label->text() : QString("(no cell)");
  }
};

TEST_F(ChatWindowTest, AReceivedLineShowsAndEnterSends) {
  window.ActionFor(MenuCommand::Chat)->trigger();
  ChatWindow* chat = Shown();
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->windowTitle(), "Chat");
  EXPECT_FALSE(chat->isModal()) << "the game goes on beside it";
  EXPECT_EQ(Heard(), std::vector<std::string>{"Pssst@1@/me has joined Tumbra chat."});
  chat->Refresh();
  EXPECT_EQ(Cell(*chat, "TextSlot", 12), "Player 1 has joined Tumbra chat.");
  EXPECT_EQ(Cell(*chat, "NameSlot", 12), "");
  EXPECT_EQ(chat->findChild<QLabel*>("NameSlot1")->width(), 81);
  EXPECT_EQ(chat->findChild<QLabel*>("TextSlot1")->width(), 521);

  // The client speaks: the line comes through the transport and shows beside its name.
  client->Send(BuildFrame(ChatPayload(2, "hello, host")));
  ChatRouter router(game.network.chat);
  game.network.transport.PumpNetwork(router);
  chat->Refresh();
  EXPECT_EQ(Cell(*chat, "NameSlot", 12), "Player 2");
  EXPECT_EQ(Cell(*chat, "TextSlot", 12), "hello, host");
  EXPECT_EQ(Cell(*chat, "TextSlot", 11), "Player 1 has joined Tumbra chat.");
  const ColorEntry& colour = game.state.ColorTable[game.state.Players[2].PlayerColor];
  EXPECT_EQ(chat->findChild<QLabel*>("NameSlot12")->palette().color(QPalette::Window),
            ToQColor(colour.fill));

  // Typed, then Enter: the default button sends, the box empties and keeps the focus.
  auto* box = chat->findChild<QLineEdit*>("ChatText");
  ASSERT_NE(box, nullptr);
  QTest::keyClicks(box, "hi there");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(Heard(), std::vector<std::string>{"Pssst@1@hi there"});
  EXPECT_EQ(Cell(*chat, "TextSlot", 12), "hi there");
  EXPECT_EQ(Cell(*chat, "NameSlot", 12), "Player 1");
  EXPECT_EQ(box->text(), "");
  EXPECT_EQ(chat->focusWidget(), box);
}

TEST_F(ChatWindowTest, ExitHidesKeepingTheLinesAndLeavingTheGameClosesIt) {
  window.ActionFor(MenuCommand::Chat)->trigger();
  QPointer<ChatWindow> chat = Shown();
  ASSERT_NE(chat, nullptr);
  game.network.chat.Send("first");
  Heard();

  QTest::mouseClick(chat->findChild<QPushButton*>("ExitBut"), Qt::LeftButton);
  EXPECT_FALSE(chat->isVisible());
  EXPECT_FALSE(platform.IsWindowOpen(WindowId::Chat));
  EXPECT_EQ(Heard(), std::vector<std::string>{"Pssst@1@/me has left Tumbra chat."});

  // Shown again: the same window, its lines still there under the new announcement.
  window.ActionFor(MenuCommand::Chat)->trigger();
  ASSERT_EQ(Shown(), chat.data());
  chat->Refresh();
  EXPECT_EQ(Cell(*chat, "TextSlot", 10), "first");
  EXPECT_EQ(Cell(*chat, "TextSlot", 11), "Player 1 has left Tumbra chat.");
  EXPECT_EQ(Cell(*chat, "TextSlot", 12), "Player 1 has joined Tumbra chat.");
  Heard();

  // Closed by the program, as leaving the network game does: gone, and nothing said.
  platform.CloseWindow(WindowId::Chat);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(chat.isNull());
  EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace tumbra
