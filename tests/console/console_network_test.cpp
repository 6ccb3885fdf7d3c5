// The command-line tool's sockets, in a process without a Qt application of its own: the
// console desktop makes one, its DoEvents moves the bytes, and it goes with the desktop.
#include "platform/qt_console_platform.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <sstream>
#include <string>

namespace tumbra {
namespace {

TEST(QtConsolePlatformTest, MakesItsOwnApplicationAndMovesBytesWhileEventsRun) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  std::ostringstream messages;
  {
    QtConsolePlatform platform(messages);
    EXPECT_NE(QCoreApplication::instance(), nullptr);
    ASSERT_NE(platform.Network(), nullptr);

    std::unique_ptr<Listener> listener = platform.Network()->Listen(0);
    ASSERT_TRUE(listener->IsListening()) << listener->ErrorText();
    std::unique_ptr<Connection> client = platform.Network()->Connect("localhost", listener->Port());
    client->Send("$ping%");
    std::unique_ptr<Connection> server;
    std::string got;
    for (int i = 0; i < 100000 && got.size() < 6; ++i) {
      if (!server) server = listener->Accept();
      if (server) got += server->Receive();
      platform.DoEvents();
    }
    EXPECT_EQ(got, "$ping%");
    ASSERT_NE(server, nullptr);
    server->Send("$pong%");
    std::string back;
    for (int i = 0; i < 100000 && back.size() < 6; ++i) {
      back += client->Receive();
      platform.DoEvents();
    }
    EXPECT_EQ(back, "$pong%");
  }
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(messages.str(), "");
}

}  // namespace
}  // namespace tumbra
