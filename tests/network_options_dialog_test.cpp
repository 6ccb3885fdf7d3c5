#include <gtest/gtest.h>

#include "app/network_options_dialog.h"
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

TEST(NetworkOptionsDialogTest, OkStoresTheLeadingNumberOfEachBoxWhenAConnectionCanUseIt) {
  struct Case {
    const char* port;
    const char* ack;
    std::int32_t netPort;
    std::int32_t ackTimeout;
  };
  const Case cases[] = {
      {"4000", "100", 4000, 100},
      {" 4001 tcp", "120ms", 4001, 120},  // the leading number, as typed boxes are read
      {"65535", "1", 65535, 1},
      {"0", "0", 3737, 250},              // no such port, no such timeout: kept
      {"70000", "-5", 3737, 250},
      {"", "x", 3737, 250},
      {"99999999999", "40000", 3737, 250},  // too large to be a number at all
  };
  for (const Case& c : cases) {
    GameState s;
    NetworkOptionsDialog d = OpenNetworkOptions(s);
    d.portText = c.port;
    d.ackText = c.ack;
    PressNetworkOptionsOk(d, s);
    EXPECT_EQ(s.NetPort, c.netPort) << c.port;
    EXPECT_EQ(s.AckTimeout, c.ackTimeout) << c.ack;
  }
}

}  // namespace
}  // namespace tumbra
