// The network window's flows in whole programs: a host and its clients, each a game object on
// the scripted desktop, joined over in-memory sockets and pumped by their network timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/commands.h"
#include "app/game_loop.h"
#include "app/side_controls.h"
#include "fx/debris.h"
#include "map/map.h"
#include "net/frame.h"
#include "net/game_sync.h"
#include "net/payload.h"
#include "app/game.h"
#include "app/lobby_window.h"
#include "app/network_debug_view.h"
#include "app/network_window.h"
#include "app/new_game.h"
#include "app/startup.h"
#include "platform/scripted_network.h"
#include "platform/scripted_platform.h"
#include "network_game_fixture.h"
#include "storage_test_support.h"

namespace tumbra {
namespace {

// HostIfNeeded blocks while the host's window is open, so everything the clients do happens inside
// the onModal handler. Captions that change later are copied into strings there and compared after
// the call returns; the rest are read from the final state.
TEST_F(NetworkWindowTest, TwoClientsFillTheHostsLobbyAndTheGameGoesAhead) {
  std::string firstSawSecondSeat, secondSawFirstSeat, hostSawAfterFirst;
  host.platform.onModal = [&](WindowId id) {
    ASSERT_EQ(id, WindowId::Network);
    EXPECT_EQ(Seat(host, 2), "Waiting...");
    Join(alice);
    TakeSeat(alice, 2, "Alice");
    ASSERT_TRUE(RunUntil([&] { return Seat(host, 2) == "Joined"; }));
    // Copied now because it changes: seat 3 reads "Waiting..." until Bob sits down, and "Joined"
    // by the time HostIfNeeded returns.
    hostSawAfterFirst = Seat(host, 3);
    firstSawSecondSeat = Seat(alice, 3);
    Join(bob);
    secondSawFirstSeat = Seat(bob, 2);
    TakeSeat(bob, 3, "");
    // The last seat taken ends the host's lobby; the clients hear that the map is coming.
    ASSERT_TRUE(RunUntil([&] {
      return !host.game.network.lobby.WindowShown() &&
             alice.game.network.lobby.Status() == LobbyStatus::kServerBuildingMap &&
             bob.game.network.lobby.Status() == LobbyStatus::kServerBuildingMap;
    }));
  };
  // Returns true only after the handler above has run, so a RunUntil that fails inside it shows up
  // here as wrong seats as well.
  EXPECT_TRUE(HostIfNeeded(host.game));

  EXPECT_EQ(hostSawAfterFirst, "Waiting...");
  EXPECT_EQ(firstSawSecondSeat, "Available");
  EXPECT_EQ(secondSawFirstSeat, "Taken");
  EXPECT_EQ(Seat(host, 2), "Joined");
  EXPECT_EQ(Seat(host, 3), "Joined");
  EXPECT_EQ(Seat(host, 1), "Local");
  EXPECT_EQ(Seat(host, 4), "Computer");
  EXPECT_EQ(host.game.state.Players[2].PlayerName, "Alice");
  // A name left empty is the seat's caption.
  EXPECT_EQ(host.game.state.Players[3].PlayerName, "Player 3");
  EXPECT_EQ(host.game.state.NetRole, kNetHost);
  // The timer has to outlive the lobby, because the map still has to travel over the same
  // connections.
  EXPECT_TRUE(host.platform.TimerOf(TimerId::Net).enabled);
  EXPECT_EQ(alice.game.state.NetState, kNetStateSeated);
  EXPECT_EQ(Seat(alice, 1), "Host");
  EXPECT_FALSE(BuildLobbyWindow(alice.game.network.lobby).cancelShown);
  // The remembered host name keeps its surrounding blanks; trimming it before it is stored would
  // break this line.
  EXPECT_EQ(alice.game.network.lastHostName, "  localhost ");
  EXPECT_FALSE(alice.platform.soundsPlayed.empty());  // the seat's fanfare
}

TEST_F(NetworkWindowTest, AClientLeavingTheLobbyFreesItsSeatForEveryone) {
  OpenHostLobby();
  Join(alice);
  TakeSeat(alice, 2, "Alice");
  Join(bob);
  // Bob must have seen the seat taken before Alice goes. Without this wait, the "Available"
  // checked below could be the caption he had before he ever heard of her.
  ASSERT_TRUE(RunUntil([&] { return Seat(bob, 2) == "Taken"; }));

  // Alice closes her program: her goodbye goes out first.
  OnMenuCommand(alice.game, MenuCommand::Exit);
  EXPECT_TRUE(alice.platform.quitRequested);
  EXPECT_EQ(alice.game.state.NetRole, kNetNone);
  EXPECT_FALSE(alice.platform.TimerOf(TimerId::Net).enabled);
  EXPECT_TRUE(RunUntil([&] { return Seat(host, 2) == "Waiting..." && Seat(bob, 2) == "Available"; }));
  // Bob can take the seat she left.
  TakeSeat(bob, 2, "Bob");
  EXPECT_TRUE(RunUntil([&] { return Seat(host, 2) == "Joined"; }));
  EXPECT_EQ(host.game.state.Players[2].PlayerName, "Bob");
}

// Alice holds a seat and Bob has only joined, so the goodbye is checked for a seated client and
// for one still choosing. Both must end up idle, with the window closed and the menu usable again.
TEST_F(NetworkWindowTest, TheHostLeavingSendsEveryClientBackWithNoServer) {
  OpenHostLobby();
  Join(alice);
  TakeSeat(alice, 2, "Alice");
  Join(bob);

  LeaveNetworkGame(host.game);  // the host's Cancel
  EXPECT_EQ(host.game.state.NetState, kNetStateIdle);
  EXPECT_EQ(host.game.state.NetRole, kNetNone);
  EXPECT_TRUE(host.game.window.Item(MenuCommand::NewGameNewMap).enabled);
  // The goodbyes went out while the host waited for them to leave.
  for (Program* p : {&alice, &bob}) {
    ASSERT_TRUE(RunUntil([&] { return p->game.state.NetRole == kNetNone; }));
    // Exactly one message: this guards the index below and shows that the lost host is reported
    // once, not on each later tick.
    ASSERT_EQ(p->platform.messages.size(), 1u);
    EXPECT_EQ(p->platform.messages[0].title, "No Server");
    EXPECT_EQ(p->platform.messages[0].text, kNoServerText);
    EXPECT_EQ(p->game.state.NetState, kNetStateIdle);
    EXPECT_FALSE(p->platform.IsWindowOpen(WindowId::Network));
    EXPECT_TRUE(p->game.window.Item(MenuCommand::JoinNetworkGame).enabled);
  }
}

TEST_F(NetworkWindowTest, APortInUseIsReportedAndTheGameIsNotStarted) {
  // The listener is held in a local until the test ends, so the port is still occupied when
  // HostIfNeeded tries to open it.
  auto taken = sockets.Listen(host.game.state.NetPort);
  ASSERT_TRUE(taken->IsListening());
  EXPECT_FALSE(HostIfNeeded(host.game));
  ASSERT_EQ(host.platform.messages.size(), 1u);
  // rfind with position 0 can match only at the very start, so this tests the prefix and leaves
  // the network's own description after it free.
  EXPECT_EQ(host.platform.messages[0].text.rfind("A network error occurred:\r\n\r\n", 0), 0u);
  EXPECT_EQ(host.game.state.NetRole, kNetNone);
  EXPECT_EQ(host.game.state.AppState, kAppTitle);
  EXPECT_FALSE(host.platform.TimerOf(TimerId::Net).enabled);
}

TEST_F(NetworkWindowTest, NoHostThereKeepsTheJoinWindowAskingForOne) {
  alice.game.state.NetRole = kNetClient;
  OpenNetworkWindow(alice.game);
  // An unknown name, an empty one and one of blanks must all fail the same way: the window stays
  // in its idle state with Join on offer, ready for the next try.
  for (const char* typed : {"nowhere", "", "   "}) {
    EXPECT_FALSE(PressJoin(alice.game, typed)) << typed;
    EXPECT_EQ(alice.game.network.lobby.Status(), LobbyStatus::kUnableToConnect) << typed;
    EXPECT_EQ(alice.game.state.NetState, kNetStateIdle);
    EXPECT_TRUE(BuildLobbyWindow(alice.game.network.lobby).joinShown);
  }
  // Only a successful join may store a name, so three failures leave this empty.
  EXPECT_EQ(alice.game.network.lastHostName, "");
  // The host opening later lets the same window join.
  OpenHostLobby();
  // The very name that failed above now succeeds, so what was missing was a listening host and not
  // a better name.
  EXPECT_TRUE(PressJoin(alice.game, "nowhere"));
}

// The limit is on connections, not on seats: these callers are bare sockets that take no seat, and
// six of them still fill the host. The seventh is closed by the host instead of being left
// waiting.
TEST_F(NetworkWindowTest, TheLobbyTakesNoMoreThanSixClients) {
  auto& players = host.game.state.Players;
  for (int s = 2; s <= kNumSlots; ++s) players[s].PlayerKind = kKindNetwork;
  OpenHostLobby();
  std::vector<std::unique_ptr<Connection>> callers;
  // The vector keeps every caller alive, so the first six are still connected when the host comes
  // to the seventh, callers[6].
  for (int i = 0; i < 7; ++i) callers.push_back(sockets.Connect("localhost", host.game.state.NetPort));
  TickAll();
  int accepted = 0;
  // The comparison adds 1 for each row whose caller is accepted but not seated, and 0 for the
  // rest.
  for (int c = 1; c <= kNetRows; ++c) accepted += host.game.network.transport.NetArray(c) == kNoSeatYet;
  EXPECT_EQ(accepted, 6);
  EXPECT_FALSE(callers[6]->IsOpen());
  EXPECT_TRUE(callers[5]->IsOpen());
}

TEST_F(NetworkWindowTest, TheDebugViewShowsEachRowsTables) {
  OpenHostLobby();
  Join(alice);
  host.game.state.Turn = 3;
  // Queued and not yet sent: the host's next message waits in row 1's queue.
  host.game.network.transport.QueueMessage(1, "BuhBump");
  const NetworkDebugView v = BuildNetworkDebugView(host.game);
  EXPECT_EQ(v.caption, "Debugger");
  EXPECT_EQ(v.values[0], (std::pair<std::string, std::string>{"MyClientIndex", "0"}));
  // Compared with the live counter and not a fixed number, because the messages sent while Alice
  // joined have already moved it on.
  EXPECT_EQ(v.values[1].second,
            std::to_string(host.game.network.transport.Sequence().SeqNumber()));
  EXPECT_EQ(v.values[3], (std::pair<std::string, std::string>{"Turn", "3"}));
  // Alice has joined but not sat down, and this is how her row reads in that state. Row 2, which
  // nobody uses, reads 0 below.
  EXPECT_EQ(v.rows[1].netArray, "99");
  // Other messages may wait ahead of this one, so the whole queue is searched. The @ is the
  // separator in front of a message's body, which ties the match to the start of the body.
  EXPECT_TRUE(std::any_of(v.rows[1].msgQ.begin(), v.rows[1].msgQ.end(), [](const std::string& e) {
    return e.find("@BuhBump") != std::string::npos;
  }));
  EXPECT_EQ(v.rows[2].netArray, "0");
  EXPECT_TRUE(v.rows[2].msgQ[0].empty());

  // A client shows its host's connection on row 1 and nothing below.
  TakeSeat(alice, 2, "Alice");
  const NetworkDebugView c = BuildNetworkDebugView(alice.game);
  EXPECT_EQ(c.values[0].second, "2");
  EXPECT_EQ(c.rows[1].netArray, "0");
  EXPECT_EQ(c.rows[2].netArray, "");
}


// Plays the lobby and the transfer, starts both clients on what they received, then compares each
// copy with the host's field by field. Settings are split in two: rules such as Conquer must
// follow the host, while a preference such as Borders must not.
TEST_F(NetworkGameStartTest, EveryClientStartsWithTheHostsMapNamesAndTroops) {
  host.game.state.Settings.Resolution = 1;  // a small world keeps the transfer short
  host.game.state.Settings.Conquer = 4;
  host.game.state.Settings.Borders = 2;
  // Differs from the host's 2 on purpose; with equal values the check near the end could not tell
  // a kept preference from an overwritten one.
  alice.game.state.Settings.Borders = 6;
  PlayThroughLobbyAndTransfer();
  // The host opens two modal windows, one for the lobby and one for the transfer.
  ASSERT_EQ(hostModals, 2);
  EXPECT_EQ(host.game.state.AppState, kAppPlaying);
  for (Program* p : {&alice, &bob}) {
    ASSERT_TRUE(RunUntil([&] { return p->game.state.NetState == kNetStateTransferDone; }));
    StartJoinedGame(p->game);
  }
  const Map& want = *host.game.map;
  for (Program* p : {&alice, &bob}) {
    const Map& got = *p->game.map;
    // Sizes and counts are asserted first because the loops below run to the host's limits; a
    // smaller copy would be read outside its range.
    ASSERT_EQ(got.Xsize(), want.Xsize());
    ASSERT_EQ(got.Ysize(), want.Ysize());
    ASSERT_EQ(got.NumberOfCountries(), want.NumberOfCountries());
    ASSERT_EQ(got.LakeCode, want.LakeCode);
    for (int y = 1; y <= want.Ysize(); ++y)
      for (int x = 1; x <= want.Xsize(); ++x) ASSERT_EQ(got.Cell(x, y), want.Cell(x, y));
    for (int c = 1; c <= want.NumberOfCountries(); ++c) {
      EXPECT_EQ(got.CountryName(c), want.CountryName(c));
      EXPECT_EQ(got.Owner(c), want.Owner(c));
      EXPECT_EQ(got.TroopCount(c), want.TroopCount(c));
      EXPECT_EQ(got.CountryType(c), want.CountryType(c));
      EXPECT_EQ(got.CountryColor(c), want.CountryColor(c));
      // Worked out on the client itself.
      for (int k = 0; k < Map::MaxNeighbors; ++k)
        EXPECT_EQ(got.Neighbors(c, k + 1), want.Neighbors(c, k + 1));
    }
    for (int w = 1; w <= want.NumberOfWaters(); ++w) EXPECT_EQ(got.WaterName(w), want.WaterName(w));
    EXPECT_EQ(p->game.state.Settings.Conquer, 4);
    EXPECT_EQ(p->game.state.Settings.Resolution, 1);
    EXPECT_EQ(p->game.state.Turn, host.game.state.Turn);
    EXPECT_EQ(p->game.state.AppState, kAppPlaying);
    for (int s = 1; s <= kNumSlots; ++s) {
      EXPECT_EQ(p->game.state.Players[s].PlayerCountries,
                host.game.state.Players[s].PlayerCountries);
      EXPECT_EQ(p->game.state.Players[s].PlayerName, host.game.state.Players[s].PlayerName);
    }
  }
  // A client's own preferences stay its own.
  EXPECT_EQ(alice.game.state.Settings.Borders, 6);
  // Each client plays its own seat here; the others are played elsewhere.
  EXPECT_EQ(alice.game.state.Players[2].PlayerKind, kKindHuman);
  EXPECT_EQ(alice.game.state.Players[1].PlayerKind, kKindRemote);
  EXPECT_EQ(alice.game.state.Players[3].PlayerKind, kKindRemote);
  // A slot that nobody plays stays inactive on the client and does not turn into a remote player,
  // so no copy waits for its turn.
  EXPECT_EQ(alice.game.state.Players[5].PlayerKind, kKindInactive);
  EXPECT_EQ(bob.game.state.Players[3].PlayerKind, kKindHuman);
  EXPECT_EQ(host.game.state.Players[2].PlayerKind, kKindNetwork);
  EXPECT_EQ(host.game.state.SavedPlayerKind[2], kKindNetwork);
}

TEST_F(NetworkGameStartTest, AClientWhoseScreenIsTooSmallLeavesAndTheOtherStillGetsTheGame) {
  // The host's 3 is above Bob's limit of 2, so he turns the map down; Alice's limit is left alone
  // and she accepts it.
  host.game.state.Settings.Resolution = 3;
  bob.game.state.MaxResolution = 2;
  PlayThroughLobbyAndTransfer();
  EXPECT_EQ(host.game.state.AppState, kAppPlaying);
  ASSERT_EQ(bob.platform.messages.size(), 1u);
  EXPECT_EQ(bob.platform.messages[0].title, "Map Too Large");
  EXPECT_EQ(bob.game.state.NetRole, kNetNone);
  // Bob's seat plays on as a computer; Alice has the whole map.
  EXPECT_EQ(host.game.state.Players[3].PlayerKind, kKindComputer);
  ASSERT_TRUE(RunUntil([&] { return alice.game.state.NetState == kNetStateTransferDone; }));
  EXPECT_EQ(alice.game.map->Ysize(), host.game.map->Ysize());
}

// Spoils the host's map between the lobby and the transfer, so that both clients receive
// well-formed rows that add up to a map they cannot hold. They must leave with an error and keep
// the map they had, while the host goes on without them.
TEST_F(NetworkGameStartTest, AClientRefusesAMapWithACountryOfMoreThanTwentyNeighboursAndLeaves) {
  host.game.state.Settings.Resolution = 1;
  // This test needs its own handler, because the map has to be changed at the start of the second
  // window: it exists by then, and none of its rows has gone out.
  int modals = 0;
  host.platform.onModal = [&](WindowId) {
    if (++modals == 1) {
      Join(alice);
      TakeSeat(alice, 2, "Alice");
      Join(bob);
      TakeSeat(bob, 3, "Bob");
      ASSERT_TRUE(RunUntil([&] { return !host.game.network.lobby.WindowShown(); }));
      return;
    }
    // The map goes out row by row from here on. Country 1 now runs along the top edge with a
    // different country under each of its first 21 cells.
    Map& m = *host.game.map;
    // The second row will use countries 2 to 22, so the map must have at least 22 for each number
    // to be real.
    ASSERT_GE(m.NumberOfCountries(), 22);
    for (int x = 1; x <= m.Xsize(); ++x) m.SetCell(x, 1, 1);
    // Cell x gets country x + 1: x = 1 gives 2 and x = 21 gives 22. Country 1 lies above all of
    // them, so it has at least 21 different neighbours, one more than the limit of twenty.
    for (int x = 1; x <= 21; ++x) m.SetCell(x, 2, x + 1);
    ASSERT_TRUE(RunUntil([&] { return host.game.state.NetState == kNetStateTransferDone; },
                         200000));
  };
  OnMenuCommand(host.game, MenuCommand::NewGameNewMap);
  for (Program* p : {&alice, &bob}) {
    // The last row is in; the host's word that the map is complete is on its way.
    ASSERT_TRUE(RunUntil([&] { return p->game.state.NetRole == kNetNone; }));
    ASSERT_EQ(p->platform.messages.size(), 1u);
    EXPECT_NE(p->platform.messages[0].text.find("\nReadMapData - 22 - "), std::string::npos)
        << p->platform.messages[0].text;
    EXPECT_EQ(p->game.state.NetRole, kNetNone);
    EXPECT_NE(p->game.state.AppState, kAppPlaying);
    // The refused map must not replace the client's own. The country count stands in for the whole
    // map here, which works as long as the two maps differ in it.
    EXPECT_NE(p->game.map->NumberOfCountries(), host.game.map->NumberOfCountries());
  }
  // Their seats play on as computers once the host has heard them go.
  EXPECT_TRUE(RunUntil([&] {
    return host.game.state.Players[2].PlayerKind == kKindComputer &&
           host.game.state.Players[3].PlayerKind == kKindComputer;
  }));
}

// Rounds of a game with two computer seats on the host and two humans on clients who pass:
// every move and pass reaches every copy, and all of them keep the same world.
struct SyncRules {
  // Becomes the last part of the test's name, so it must be unique among the rows and made of
  // letters and digits.
  const char* name;
  std::int16_t conquer, ports, events;
  // The value the host's TurnCounter has to reach, unless the game ends sooner.
  int rounds;
};

// The base fixture is already a gtest Test, so adding WithParamInterface is enough to make it a
// parameterised one.
class NetworkGameSyncTest : public NetworkGameStartTest,
                            public ::testing::WithParamInterface<SyncRules> {};

// Drives three programs in step: each pass moves every clock, runs every game timer, lets the two
// humans pass and then pumps the network. When enough rounds are played the queues are drained,
// and only then are owners, troops, country types and statistics compared.
TEST_P(NetworkGameSyncTest, MovesMadeAnywhereKeepEveryCopyTheSame) {
  auto& s = host.game.state;
  s.Settings.Resolution = 1;
  s.Settings.Conquer = GetParam().conquer;
  s.Settings.Ports = GetParam().ports;
  s.Settings.Events = GetParam().events;
  // The humans here do nothing but pass, so no step of this test could choose a headquarters by
  // hand.
  s.Settings.HQSelect = kHQAutomatic;
  s.Players[1].PlayerKind = kKindComputer;
  for (Program* p : {&host, &alice, &bob}) {
    // All programs share one thread, so a wait inside one of them must pump the others or the
    // answer it waits for could not come. Flying debris is reset so that no wait depends on an
    // animation. The pointer p is captured by value because the loop variable is gone when the
    // handler runs.
    p->platform.onDoEvents = [this, p] {
      if (!DebrisSettled(p->game)) ResetBalls(p->game);
      TickAll();
    };
  }
  PlayThroughLobbyAndTransfer();
  for (Program* p : {&alice, &bob}) {
    ASSERT_TRUE(RunUntil([&] { return p->game.state.NetState == kNetStateTransferDone; }));
    StartJoinedGame(p->game);
  }
  // Called on every pass of the loop, so it must do nothing unless the seat is really due: the
  // game is on, the turn is this slot's, no turn is under way, and the player still has a country.
  const auto humanPasses = [](Program& p, int slot) {
    GameState& st = p.game.state;
    if (st.AppState == kAppPlaying && st.Turn == slot && !st.TurnInProgress &&
        st.Players[slot].PlayerCountries > 0)
      PassTurn(p.game);
  };
  const int rounds = GetParam().rounds;
  // The bound turns a stuck game into a failure instead of a hang: 20000 passes of 20 ms are 400
  // seconds on each program's clock.
  for (int i = 0; i < 20000 && s.TurnCounter < rounds && s.AppState == kAppPlaying; ++i) {
    for (Program* p : {&host, &alice, &bob}) {
      // Each program has its own clock, so all of them must be moved by the same amount or their
      // timeouts would drift apart.
      p->platform.clockMs += 20;  // the game timer's pace
      GameTimerTick(p->game);
    }
    humanPasses(alice, 2);
    humanPasses(bob, 3);
    TickAll();
  }
  if (GetParam().events != kEventsOff) {
    // Luck came to the players who sit at the clients, and their copies heard of it in time.
    int clientEvents = 0;
    // Each matching entry adds 1. Without at least one event for slot 2 or 3, the run with events
    // would prove nothing about sending luck to a client.
    for (const LogEntry& e : host.game.log)
      clientEvents += e.kind == LogKind::Event && (e.player == 2 || e.player == 3);
    EXPECT_GT(clientEvents, 0);
  }
  // A game won before the last round counts as finished too. On failure the message shows each
  // copy's turn and phase and the head of each queue, which tells who is waiting for whom.
  ASSERT_TRUE(s.TurnCounter >= rounds || s.AppState != kAppPlaying)
      << "round " << s.TurnCounter << " turn " << s.Turn << "/" << s.Phase << " alice "
      << alice.game.state.Turn << "/" << alice.game.state.Phase << " bob " << bob.game.state.Turn
      << "/" << bob.game.state.Phase << " host queue to alice: "
      << host.game.network.transport.MsgQ(host.game.network.lobby.ConnectionOfSlot(2)).Head()
      << " to bob: "
      << host.game.network.transport.MsgQ(host.game.network.lobby.ConnectionOfSlot(3)).Head();
  // Everything sent has been taken before the copies are compared.
  const auto quiet = [&] {
    // The host has one queue per connection, in rows 1 to kNetRows, while a client's only line to
    // the host is queue 0.
    for (int c = 1; c <= kNetRows; ++c)
      if (!host.game.network.transport.MsgQ(c).Empty()) return false;
    return alice.game.network.transport.MsgQ(0).Empty() && bob.game.network.transport.MsgQ(0).Empty();
  };
  ASSERT_TRUE(RunUntil(quiet))
      << "host to alice: "
      << host.game.network.transport.MsgQ(host.game.network.lobby.ConnectionOfSlot(2)).Head()
      << " to bob: "
      << host.game.network.transport.MsgQ(host.game.network.lobby.ConnectionOfSlot(3)).Head()
      << " alice: " << alice.game.network.transport.MsgQ(0).Head()
      << " bob: " << bob.game.network.transport.MsgQ(0).Head() << " turn " << s.Turn << "/"
      << s.Phase << " alice " << alice.game.state.Turn << "/" << alice.game.state.Phase
      << " app " << s.AppState << "/" << alice.game.state.AppState;
  for (Program* p : {&alice, &bob}) {
    for (int c = 1; c <= host.game.map->NumberOfCountries(); ++c) {
      ASSERT_EQ(p->game.map->Owner(c), host.game.map->Owner(c)) << "country " << c;
      ASSERT_EQ(p->game.map->TroopCount(c), host.game.map->TroopCount(c)) << "country " << c;
      ASSERT_EQ(p->game.map->CountryType(c), host.game.map->CountryType(c)) << "country " << c;
    }
    for (int slot = 1; slot <= kNumSlots; ++slot)
      EXPECT_EQ(p->game.state.Players[slot].PlayerCountries,
                host.game.state.Players[slot].PlayerCountries);
    EXPECT_EQ(p->game.stats.StatAttacked, host.game.stats.StatAttacked);
    EXPECT_EQ(p->game.stats.StatOvertaken, host.game.stats.StatOvertaken);
    EXPECT_EQ(p->game.stats.StatKilled, host.game.stats.StatKilled);
  }
}

// The row's name ends the test's name, as in
// Rules/NetworkGameSyncTest.MovesMadeAnywhereKeepEveryCopyTheSame/PlainRules. Values are given in
// the order of the struct's fields. Only the last row has events on, so only there does the check
// for client events run.
INSTANTIATE_TEST_SUITE_P(
    Rules, NetworkGameSyncTest,
    ::testing::Values(
        SyncRules{"PlainRules", kConquerNeutral, kPortsDestroyed, kEventsOff, 6},
        SyncRules{"ChaosAndPortsByChance", kConquerChaos, kPortsByChance, kEventsOff, 25},
        SyncRules{"FrequentEvents", kConquerNeutral, kPortsKept, kEventsFrequent, 30}),
    [](const ::testing::TestParamInfo<SyncRules>& info) { return std::string(info.param.name); });

TEST_F(NetworkGameStartTest, AChatLineReachesEveryScreenThroughTheHost) {
  host.game.state.Settings.Resolution = 1;
  PlayThroughLobbyAndTransfer();
  alice.game.network.chat.Send("hello all");
  // Bob's copy gets the line by way of the host, so waiting for Bob also covers the host's own
  // row.
  ASSERT_TRUE(RunUntil([&] { return bob.game.network.chat.Rows().back().text == "hello all"; }));
  EXPECT_EQ(bob.game.network.chat.Rows().back().name, "Alice");
  EXPECT_EQ(host.game.network.chat.Rows().back().text, "hello all");
  // The sender sees its own line once, from its echo.
  EXPECT_EQ(alice.game.network.chat.Rows().back().text, "hello all");
  // The newest line is in the last row, so a second copy would have pushed the first one up into
  // this row.
  EXPECT_TRUE(alice.game.network.chat.Rows()[kChatRows - 2].text.empty());
}

// Checks both sides of the quiet limit to the millisecond, then that Alice's program refuses to
// pass for another player's seat. Turn and phase are set by hand on her copy alone, so the host
// plays no part in it.
TEST_F(NetworkGameStartTest, AClientsTurnBeginsOnceItsHostHasGoneQuiet) {
  host.game.state.Settings.Resolution = 1;
  host.game.state.Settings.HQSelect = kHQAutomatic;
  PlayThroughLobbyAndTransfer();
  ASSERT_TRUE(RunUntil([&] { return alice.game.state.NetState == kNetStateTransferDone; }));
  StartJoinedGame(alice.game);
  GameState& a = alice.game.state;
  a.Turn = 2;
  a.Phase = kPhaseReinforce;
  // Cleared so that no flag left from earlier, HostHeard above all, lets the pass through before
  // the quiet time is over.
  a.Flags = TurnFlags{};
  const std::int64_t heard = alice.game.network.transport.LastArrivalMs();
  alice.platform.clockMs = heard + kHostQuietMs - 1;
  PassTurn(alice.game);
  EXPECT_EQ(a.Phase, kPhaseReinforce);  // the host may still have news for this turn
  // The limit itself is enough: at kHostQuietMs - 1 the phase stayed, and at kHostQuietMs it moves
  // on.
  alice.platform.clockMs = heard + kHostQuietMs;
  PassTurn(alice.game);
  EXPECT_EQ(a.Phase, kPhaseAct);

  // Bob's turn is his own: Alice's copy passes nothing for him.
  a.Turn = 3;
  a.Phase = kPhaseReinforce;
  a.Flags = TurnFlags{};
  // With this set, waiting for the host can no longer be what holds the pass back; the only reason
  // left is that the turn belongs to slot 3.
  a.Flags.HostHeard = true;
  PassTurn(alice.game);
  EXPECT_EQ(a.Phase, kPhaseReinforce);
  // The queue may still hold messages from Alice's own turn, so it need not be empty; its head
  // just must not be a pass for slot 3.
  EXPECT_TRUE(alice.game.network.transport.MsgQ(0).Empty() ||
              alice.game.network.transport.MsgQ(0).Head().find("NoThankYa,3") ==
                  std::string::npos);
}

TEST_F(NetworkGameStartTest, AClientLeavingMidGameLeavesItsSeatToTheComputer) {
  host.game.state.Settings.Resolution = 1;
  host.game.state.Settings.HQSelect = kHQAutomatic;
  PlayThroughLobbyAndTransfer();
  ASSERT_TRUE(RunUntil([&] { return alice.game.state.NetState == kNetStateTransferDone; }));
  StartJoinedGame(alice.game);
  OnMenuCommand(alice.game, MenuCommand::Exit);
  ASSERT_TRUE(RunUntil([&] { return host.game.state.Players[2].PlayerKind == kKindComputer; }));
  EXPECT_EQ(host.game.state.Players[2].PlayerPersonality, 1);
  // Connections on the host count from 1, so 0 says that the slot has none.
  EXPECT_EQ(host.game.network.lobby.ConnectionOfSlot(2), 0);
  EXPECT_EQ(host.game.state.AppState, kAppPlaying);
  EXPECT_TRUE(host.platform.messages.empty());
}

TEST_F(NetworkGameStartTest, TheHostLeavingMidGameSendsItsClientsBackToTheTitle) {
  host.game.state.Settings.Resolution = 1;
  PlayThroughLobbyAndTransfer();
  for (Program* p : {&alice, &bob}) {
    ASSERT_TRUE(RunUntil([&] { return p->game.state.NetState == kNetStateTransferDone; }));
    StartJoinedGame(p->game);
  }
  // Aborting asks for confirmation, and the scripted answer has to be waiting before the command
  // is given.
  host.platform.answers.push_back(MessageResult::Yes);
  OnMenuCommand(host.game, MenuCommand::AbortGame);
  for (Program* p : {&alice, &bob}) {
    ASSERT_TRUE(RunUntil([&] { return p->game.state.NetRole == kNetNone; }));
    // Guards the back() below, which would be undefined on an empty list.
    ASSERT_FALSE(p->platform.messages.empty());
    EXPECT_EQ(p->platform.messages.back().title, "No Server");
    EXPECT_EQ(p->game.state.AppState, kAppRebuildTitle);
    EXPECT_TRUE(p->game.window.Item(MenuCommand::NewGameNewMap).enabled);
  }
}

// A client that sends garbage during the game: the host takes no harm, and one whose bytes never
// make a frame is cut off and its seat goes on as a computer.
TEST_F(NetworkGameStartTest, GarbageFromAClientMidGameChangesNothingAndEndlessBytesCutItOff) {
  host.game.state.Settings.Resolution = 1;
  host.game.state.Settings.HQSelect = kHQAutomatic;
  // A borrowed pointer to Bob's end of the connection, set while the lobby is open, so that raw
  // bytes can be sent without his program framing them.
  Connection* bobsWire = nullptr;
  host.platform.onModal = [&](WindowId) {
    if (++hostModals == 1) {
      Join(alice);
      TakeSeat(alice, 2, "Alice");
      bobsWire = JoinKeepingTheWire(bob);
      // A failed ASSERT leaves only this handler and not the test, which is why the pointer is
      // checked again after the menu command.
      ASSERT_NE(bobsWire, nullptr);
      TakeSeat(bob, 3, "Bob");
      ASSERT_TRUE(RunUntil([&] { return !host.game.network.lobby.WindowShown(); }));
      return;
    }
    ASSERT_TRUE(RunUntil([&] { return host.game.state.NetState == kNetStateTransferDone; },
                         200000));
  };
  OnMenuCommand(host.game, MenuCommand::NewGameNewMap);
  ASSERT_NE(bobsWire, nullptr);
  // A full copy, not a reference, since the host's own map is what the junk might change.
  const Map before = *host.game.map;
  const GameState& s = host.game.state;
  const std::int16_t turn = s.Turn, phase = s.Phase;
  // The samples are text with no frame marks, two frames with moves for Bob's own seat 3, a frame
  // with almost nothing in it, and one of 500 separators in a row.
  for (const std::string& junk :
       {std::string("no frame at all"), std::string("$1234@77@WeAreMoving,3,1,1%"),
        std::string("$%$@@%"), std::string("$0@0@WeAreMoving,3,1,99999%"),
        std::string("$") + std::string(500, '@') + "%"}) {
    bobsWire->Send(junk);
    // Only the host's network timer runs. No game timer ticks, so if the turn or phase moved it
    // could only be because of the junk.
    for (int i = 0; i < 5; ++i) NetTimerTick(host.game);
  }
  EXPECT_EQ(s.Turn, turn);
  EXPECT_EQ(s.Phase, phase);
  for (int c = 1; c <= before.NumberOfCountries(); ++c) {
    EXPECT_EQ(host.game.map->Owner(c), before.Owner(c));
    EXPECT_EQ(host.game.map->TroopCount(c), before.TroopCount(c));
  }
  // Rubbish that can be thrown away does not cost Bob his seat; only the endless frame below does.
  EXPECT_EQ(host.game.state.Players[3].PlayerKind, kKindNetwork);

  // A frame that opens with $ and has no closing %. At kMaxFrameLength + 11 characters it is past
  // the limit, so the host cannot go on waiting for its end.
  bobsWire->Send("$" + std::string(kMaxFrameLength + 10, 'x'));
  ASSERT_TRUE(RunUntil([&] { return host.game.state.Players[3].PlayerKind == kKindComputer; }));
  EXPECT_EQ(host.game.state.AppState, kAppPlaying);
}

TEST(TroopMoveValue, TravelsAsOneNumberAndComesBackWhole) {
  // Gives 12007345. Source and destination have three decimal digits each, so a country number of
  // 1000 or more would spill into the field to its left. Troops sit above them, and in a signed
  // 32-bit value up to 2146 fit with any such pair of countries.
  const std::int32_t value = PackTroopMove(12, 7, 345);
  EXPECT_EQ(value, 12 * 1000000 + 7 * 1000 + 345);
  const PackedTroopMove back = UnpackTroopMove(value);
  EXPECT_EQ(back.troops, 12);
  EXPECT_EQ(back.source, 7);
  EXPECT_EQ(back.destination, 345);
}

// What the host does with moves a client may not make: taken and ignored, or left for later.
TEST_F(NetworkGameStartTest, TheHostTakesNoMoveAClientMayNotMake) {
  host.game.state.Settings.Resolution = 1;
  host.game.state.Settings.HQSelect = kHQAutomatic;
  PlayThroughLobbyAndTransfer();
  GameState& s = host.game.state;
  const int bobs = host.game.network.lobby.ConnectionOfSlot(3);
  ASSERT_GT(bobs, 0);
  s.Turn = 2;  // Alice's turn
  s.Phase = kPhaseReinforce;
  int aliceCountry = 0;
  for (int c = 1; c <= host.game.map->NumberOfCountries() && aliceCountry == 0; ++c)
    if (host.game.map->Owner(c) == 2) aliceCountry = c;
  ASSERT_GT(aliceCountry, 0);
  // Kept for comparison after each case, since the first one aims at this very country in Alice's
  // name.
  const int troops = host.game.map->TroopCount(aliceCountry);
  struct Case {
    const char* name;
    std::string body;
    ReturnCode answer;
  };
  // Five of the cases would be wrong at any time, so they are finished with at once. The last is a
  // proper pass for Bob's own seat that only comes too soon, so it alone is asked for again.
  const std::vector<Case> cases = {
      {"another seat's move", "WeAreMoving,2,1," + std::to_string(aliceCountry), ReturnCode::kNone},
      {"another seat's pass", "NoThankYa,2,1", ReturnCode::kNone},
      {"a field short", "WeAreMoving,3,1", ReturnCode::kNone},
      {"no such phase", "WeAreMoving,3,7,1", ReturnCode::kNone},
      {"no such country", "LetsCallThis,9999,Atlantis", ReturnCode::kNone},
      {"its own move out of turn", "NoThankYa,3,1", ReturnCode::kGimmeAnotherChance},
  };
  // Raised before each use, so the six cases carry 91 to 96 and none can be taken for a repeat of
  // another.
  std::int32_t seq = 90;
  for (const Case& c : cases) {
    // Built into a payload and read back, so the dispatcher gets the message in the form that the
    // reader makes, without sockets or queues in between.
    const NetMessage m = ReadPayload(MessagePayload(++seq, c.body)).message;
    EXPECT_EQ(host.game.network.dispatch.OnMessage(bobs, m), c.answer) << c.name;
    EXPECT_EQ(s.Turn, 2) << c.name;
    EXPECT_EQ(s.Phase, kPhaseReinforce) << c.name;
    EXPECT_EQ(host.game.map->TroopCount(aliceCountry), troops) << c.name;
  }
  // A move that still does not fit long after it first came is given up, and Bob corrected.
  const NetMessage late = ReadPayload(MessagePayload(500, "NoThankYa,3,1")).message;
  // The first refusal starts the wait. The same message, number 500, is then offered again: one
  // millisecond short of kOutOfTurnGiveUpMs it is still put off, and at the limit it is dropped.
  EXPECT_EQ(host.game.network.dispatch.OnMessage(bobs, late), ReturnCode::kGimmeAnotherChance);
  host.platform.clockMs += kOutOfTurnGiveUpMs - 1;
  EXPECT_EQ(host.game.network.dispatch.OnMessage(bobs, late), ReturnCode::kGimmeAnotherChance);
  host.platform.clockMs += 1;
  EXPECT_EQ(host.game.network.dispatch.OnMessage(bobs, late), ReturnCode::kNone);
  EXPECT_EQ(s.Turn, 2);
  // Bob's copy gets the host's world back.
  bool corrected = false;
  // The correction may wait behind other messages, so every slot of Bob's queue is searched, not
  // just its head.
  for (int slot = 1; slot <= kQueueSlots; ++slot)
    corrected |= host.game.network.transport.MsgQ(bobs).Slot(slot).find("@LotsOfStuffChanged,") !=
                 std::string::npos;
  EXPECT_TRUE(corrected);
  // Nothing of it was passed on to Alice.
  EXPECT_TRUE(host.game.network.transport.MsgQ(host.game.network.lobby.ConnectionOfSlot(2)).Empty() ||
              host.game.network.transport.MsgQ(host.game.network.lobby.ConnectionOfSlot(2))
                      .Head()
                      .find("WeAreMoving") == std::string::npos);
}

}  // namespace
}  // namespace tumbra
