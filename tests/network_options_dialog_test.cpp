#include <gtest/gtest.h>

#include <string>

#include "app/network_options_dialog.h"
#include "platform/scripted_platform.h"
#include "rules/game_state.h"

namespace tumbra {
namespace {

TEST(NetworkOptionsDialogTest, OpensWithTheValuesInForce) {
  GameState s;
  const NetworkOptionsDialog d = OpenNetworkOptions(s);
  EXPECT_EQ(d.caption, "Network Options");
  EXPECT_EQ(d.portCaption, "Port:");
  EXPECT_EQ(d.ackCaption, "ACK timeout (msec):");
  EXPECT_EQ(d.portText, "3737");
  EXPECT_EQ(d.ackText, "250");
}

// OK takes the leading number of each box when a connection can use it. A box that no
// connection could use is refused with a message that says why; nothing is stored then and the
// window stays open for the player to put it right.
TEST(NetworkOptionsDialogTest, OkStoresUsableNumbersAndSaysWhyItRefusesTheOthers) {
  const char* badPort = "The port must be a number from 1 to 65535.";
  const char* badAck = "The ACK timeout must be a number of milliseconds from 1 to 32767.";
  struct Case {
    const char* port;
    const char* ack;
    std::int32_t netPort;
    std::int32_t ackTimeout;
    const char* message;  // nullptr: taken, and the window closes
  };
  const Case cases[] = {
      {"4000", "100", 4000, 100, nullptr},
      {" 4001 tcp", "120ms", 4001, 120, nullptr},  // the leading number, as typed boxes are read
      {"65535", "1", 65535, 1, nullptr},
      {"0", "0", 3737, 250, badPort},  // no such port, no such timeout: kept
      {"70000", "-5", 3737, 250, badPort},
      {"", "x", 3737, 250, badPort},
      {"99999999999", "40000", 3737, 250, badPort},  // too large to be a number at all
      {"4000", "0", 3737, 250, badAck},              // a good port waits for a good timeout
      {"4000", "40000", 3737, 250, badAck},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.port) + " / " + c.ack);
    GameState s;
    ScriptedPlatform platform;
    NetworkOptionsDialog d = OpenNetworkOptions(s);
    d.portText = c.port;
    d.ackText = c.ack;
    EXPECT_EQ(NetworkOptionsProblem(d), c.message ? c.message : "");
    EXPECT_EQ(PressNetworkOptionsOk(d, s, platform), c.message == nullptr);
    EXPECT_EQ(s.NetPort, c.netPort);
    EXPECT_EQ(s.AckTimeout, c.ackTimeout);
    if (c.message == nullptr) {
      EXPECT_TRUE(platform.messages.empty());
    } else {
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0].text, c.message);
      EXPECT_EQ(platform.messages[0].title, "Network Options");
      EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
    }
  }
}

}  // namespace
}  // namespace tumbra
