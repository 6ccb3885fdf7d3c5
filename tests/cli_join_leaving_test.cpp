// The end of "tumbra-cli join": it takes the run's terms only from its host's own chat line, and
// what it still has queued (its last move among it) reaches the host before its goodbye.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/network_session.h"
#include "app/network_window.h"
#include "net/chat.h"
#include "net/payload.h"
#include "net/transport.h"
#include "net_lobby_fixture.h"
#include "platform/scripted_connection.h"
#include "platform/scripted_platform.h"
#include "tools/cli/net_game.h"
#include "tools/cli/net_timer_platform.h"

namespace tumbra {
namespace {

TEST(CliRunTerms, ComeOnlyFromTheHostsOwnLine) {
  GameState s;
  SetPlayerDefaults(s);
  s.NetRole = kNetClient;
  NetTransport net(kNetClient);
  NetChat chat(s, net, [] { return 2; });
  // A player's line of the same form, relayed by the host under that player's slot.
  chat.OnChat(0, 3, "seed 5 rounds 7");
  EXPECT_EQ(cli::ReadRunTerms(chat), std::nullopt);
  chat.OnChat(0, 0, "seed 9 rounds 40");
  chat.OnChat(0, 3, "seed 1 rounds 1");
  const auto terms = cli::ReadRunTerms(chat);
  ASSERT_TRUE(terms);
  EXPECT_EQ(terms->seed, 9u);
  EXPECT_EQ(terms->maxRounds, 40);
}

TEST(CliJoinLeaving, WhatIsStillQueuedReachesASlowHostBeforeTheGoodbye) {
  ScriptedPlatform inner;
  cli::NetTimerPlatform desktop(inner);
  Game g(desktop, 1);
  desktop.SetNetTimerTick([&g] { NetTimerTick(g); });
  g.state.NetRole = kNetClient;
  g.network.transport.SetRole(kNetClient);
  auto [mine, hostEnd] = MakeMemoryConnectionPair();
  g.network.transport.Attach(0, std::move(mine));
  desktop.SetTimer(TimerId::Net, kNetPumpInterval, true);

  // The host is slow: it acknowledges what has arrived only every 25 ms.
  std::vector<std::string> heard;
  inner.onDoEvents = [&] {
    inner.clockMs += 1;
    for (const std::string& p : PayloadsIn(hostEnd->Receive())) heard.push_back(p);
    if (inner.clockMs % 25 != 0) return;
    for (const std::string& p : heard) {
      const Payload read = ReadPayload(p);
      if (read.kind == Payload::Kind::kMessage)
        hostEnd->Send(BuildFrame(AckPayload(read.message.seq)));
    }
  };
  for (const char* body : {"WeAreMoving,2,2,5", "WeAreMoving,2,3,0", "NoThankYa,2,4"})
    ASSERT_EQ(g.network.transport.QueueMessage(0, body), QueueResult::kQueued);

  cli::LeaveAfterSending(g, cli::Deadline(10));
  EXPECT_EQ(g.state.NetRole, kNetNone);
  std::vector<std::string> bodies;
  for (const std::string& p : heard) {
    const Payload read = ReadPayload(p);
    if (read.kind == Payload::Kind::kMessage) bodies.push_back(read.message.body);
    if (read.kind == Payload::Kind::kGoodbye) bodies.push_back("(goodbye)");
  }
  // Each message once or more (a slow acknowledgement brings a resend), in order, then goodbye.
  std::vector<std::string> distinct;
  for (const std::string& b : bodies)
    if (distinct.empty() || distinct.back() != b) distinct.push_back(b);
  EXPECT_EQ(distinct, (std::vector<std::string>{"WeAreMoving,2,2,5", "WeAreMoving,2,3,0",
                                                "NoThankYa,2,4", "(goodbye)"}));
}

}  // namespace
}  // namespace tumbra
