// Whole programs over in-memory sockets: a host lets go of connections that hold no seat and
// will get none, so neither a race for the last seat nor callers that never choose can hold up
// the game; and a player who leaves a running game is announced on every other copy.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/game.h"
#include "app/network_window.h"
#include "app/new_game.h"
#include "app/status_lines.h"
#include "net/chat.h"
#include "network_game_fixture.h"

namespace tumbra {
namespace {

int RowsWithoutASeat(const NetTransport& net) {
  int rows = 0;
  for (int c = 1; c <= kNetRows; ++c) rows += net.NetArray(c) == kNoSeatYet;
  return rows;
}

TEST_F(NetworkGameStartTest, TwoClientsRacingForTheLastSeatStillLetTheGameStart) {
  host.game.state.Settings.Resolution = 1;
  host.game.state.Players[3].PlayerKind = kKindComputer;  // one network seat, slot 2
  host.platform.onModal = [&](WindowId) {
    if (++hostModals == 1) {
      Join(alice);
      Join(bob);
      // Both click the one open seat before either hears of the other.
      PressSeat(alice.game, 2, "Alice");
      PressSeat(bob.game, 2, "Bob");
      ASSERT_TRUE(RunUntil([&] { return !host.game.network.lobby.WindowShown(); }));
      return;
    }
    ASSERT_TRUE(RunUntil([&] { return host.game.state.NetState == kNetStateTransferDone; },
                         200000));
  };
  OnMenuCommand(host.game, MenuCommand::NewGameNewMap);
  EXPECT_EQ(host.game.state.NetState, kNetStateTransferDone);
  EXPECT_EQ(host.game.state.AppState, kAppPlaying);
  EXPECT_EQ(alice.game.network.lobby.MyClientIndex(), 2);
  ASSERT_TRUE(RunUntil([&] { return alice.game.state.NetState == kNetStateTransferDone; }));

  // Bob heard that the lobby is full and was let go; his row is free.
  ASSERT_TRUE(RunUntil([&] { return bob.game.state.NetRole == kNetNone; }));
  ASSERT_FALSE(bob.platform.messages.empty());
  EXPECT_EQ(bob.platform.messages.back().title, kNoServerTitle);
  EXPECT_EQ(RowsWithoutASeat(host.game.network.transport), 0);
  EXPECT_EQ(host.game.state.Players[2].PlayerName, "Alice");
}

TEST_F(NetworkWindowTest, ConnectionsWithoutASeatDoNotHoldTheLobbyForGood) {
  auto& players = host.game.state.Players;
  for (int s = 2; s <= kNumSlots; ++s) players[s].PlayerKind = kKindNetwork;
  OpenHostLobby();
  // Six callers that never ask for a seat fill every row.
  std::vector<std::unique_ptr<Connection>> idle;
  for (int i = 0; i < kNetRows; ++i)
    idle.push_back(sockets.Connect("localhost", host.game.state.NetPort));
  TickAll();
  ASSERT_EQ(RowsWithoutASeat(host.game.network.transport), kNetRows);

  host.platform.clockMs += kSeatRequestWaitMs - 1;
  TickAll();
  EXPECT_EQ(RowsWithoutASeat(host.game.network.transport), kNetRows);
  for (const auto& c : idle) EXPECT_TRUE(c->IsOpen());

  host.platform.clockMs += 1;
  TickAll();
  EXPECT_EQ(RowsWithoutASeat(host.game.network.transport), 0);
  for (const auto& c : idle) {
    EXPECT_FALSE(c->IsOpen());
    // Each was told goodbye before it was closed.
    EXPECT_NE(c->Receive().find(BuildFrame(GoodbyePayload())), std::string::npos);
  }

  // A real player now gets in and takes a seat.
  Join(alice);
  TakeSeat(alice, 2, "Alice");
  EXPECT_EQ(Seat(host, 2), "Joined");
}

TEST_F(NetworkWindowTest, ARequestTurnedDownGivesItsCallerItsFullTimeAgain) {
  OpenHostLobby();
  Join(alice);
  Join(bob);
  TakeSeat(alice, 2, "Alice");
  // Bob asks for Alice's seat late in his time: he is turned down with a fresh list.
  host.platform.clockMs += kSeatRequestWaitMs - 10;
  bob.game.state.Players[2].PlayerKind = kKindOpenNetworkSlot;  // his list is out of date
  ASSERT_EQ(bob.game.network.lobby.RequestColor(2, "Bob"), ColorRequest::kSent);
  ASSERT_TRUE(RunUntil([&] { return bob.game.network.lobby.PendingSlot() == 0; }));
  host.platform.clockMs += kSeatRequestWaitMs - 1;
  TickAll();
  EXPECT_EQ(bob.game.state.NetRole, kNetClient);
  EXPECT_EQ(RowsWithoutASeat(host.game.network.transport), 1);
  host.platform.clockMs += 1;
  ASSERT_TRUE(RunUntil([&] { return bob.game.state.NetRole == kNetNone; }));
  EXPECT_EQ(RowsWithoutASeat(host.game.network.transport), 0);
  // Alice keeps her seat whatever the time.
  EXPECT_EQ(alice.game.state.NetRole, kNetClient);
  EXPECT_EQ(host.game.network.lobby.ConnectionOfSlot(2), 1);
}

TEST_F(NetworkGameStartTest, AClientLeavingMidGameIsAnnouncedOnEveryOtherCopy) {
  host.game.state.Settings.Resolution = 1;
  host.game.state.Settings.HQSelect = kHQAutomatic;
  PlayThroughLobbyAndTransfer();
  for (Program* p : {&alice, &bob}) {
    ASSERT_TRUE(RunUntil([&] { return p->game.state.NetState == kNetStateTransferDone; }));
    StartJoinedGame(p->game);
  }
  alice.platform.answers.push_back(MessageResult::Yes);
  OnMenuCommand(alice.game, MenuCommand::AbortGame);
  const std::string said = "Alice left; a computer plays on.";
  ASSERT_TRUE(RunUntil([&] { return bob.game.network.chat.Rows().back().text == said; }));
  EXPECT_EQ(host.game.state.Players[2].PlayerKind, kKindComputer);
  for (Program* p : {&host, &bob}) {
    EXPECT_EQ(CommentaryText(p->game), said);
    const ChatRow& row = p->game.network.chat.Rows().back();
    EXPECT_EQ(row.text, said);
    EXPECT_EQ(row.name, kChatHostName);
    EXPECT_EQ(row.sender, 0);
  }
  // The one who left hears nothing of it.
  for (const ChatRow& row : alice.game.network.chat.Rows()) EXPECT_NE(row.text, said);
}

TEST(PlayerLeftLine, NamesAnActivePlayerOrNobody) {
  GameState s;
  SetPlayerDefaults(s);
  s.Players[2].PlayerName = "Alice";
  s.Players[2].PlayerKind = kKindComputer;
  s.Players[5].PlayerName = "Ghost";
  s.Players[5].PlayerKind = kKindInactive;
  struct Case {
    std::string line;
    int slot;
  };
  const Case cases[] = {
      {PlayerLeftText("Alice"), 2},
      {"Alice left; a computer plays on.", 2},
      {PlayerLeftText("Ghost"), 0},  // nobody plays that seat
      {PlayerLeftText("Nobody"), 0},
      {"Alice left", 0},
      {" left; a computer plays on.", 0},
      {"Alice left; a computer plays on!", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerLeftSlot(s, c.line), c.slot) << c.line;
}

}  // namespace
}  // namespace tumbra
