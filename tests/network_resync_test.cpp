// How the copies of a network game stay in step when one of them went its own way: a move one
// copy refuses still ends its step there, a client that heard the host's news late ends its
// turn with the host's world, and the host's word never lands in the middle of a move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/country_type.h"
#include "fx/debris.h"
#include "map/map.h"
#include "net/game_sync.h"
#include "net/payload.h"
#include "network_game_fixture.h"
#include "rules/capture.h"
#include "rules/move.h"
#include "rules/move_check.h"
#include "rules/random_events.h"
#include "rules/totals.h"

namespace tumbra {
namespace {

class NetworkResyncTest : public NetworkGameStartTest {
 protected:
  void SetUp() override {
    NetworkGameStartTest::SetUp();
    host.game.state.Settings.Resolution = 1;
    host.game.state.Settings.HQSelect = kHQAutomatic;
    PlayThroughLobbyAndTransfer();
    for (Program* p : {&alice, &bob}) {
      ASSERT_TRUE(RunUntil([&] { return p->game.state.NetState == kNetStateTransferDone; }));
      StartJoinedGame(p->game);
    }
    // From here on each test pumps by hand: waits only let the fireworks end.
    for (Program* p : {&host, &alice, &bob})
      p->platform.onDoEvents = [p] {
        if (!DebrisSettled(p->game)) ResetBalls(p->game);
      };
    // Alice and Bob hold two countries each on every copy, so a turn has a troop move.
    for (int slot : {2, 3}) {
      int neutral = 0;
      for (int c = 1; c <= host.game.map->NumberOfCountries() && neutral == 0; ++c)
        if (host.game.map->Owner(c) == 0) neutral = c;
      ASSERT_GT(neutral, 0);
      for (Program* p : {&host, &alice, &bob}) TakeCountry(p->game, neutral, slot);
    }
    alicesRow = host.game.network.lobby.ConnectionOfSlot(2);
    bobsRow = host.game.network.lobby.ConnectionOfSlot(3);
    ASSERT_GT(alicesRow, 0);
    ASSERT_GT(bobsRow, 0);
  }

  static void SetTurn(Program& p, int slot, std::int16_t phase) {
    p.game.state.Turn = static_cast<std::int16_t>(slot);
    p.game.state.Phase = phase;
    p.game.state.Flags = TurnFlags{};
    p.game.state.Flags.HostHeard = true;
  }
  // A message as it arrives, numbered like the sender's.
  NetMessage Arriving(const std::string& body) {
    return ReadPayload(MessagePayload(++seq, body)).message;
  }
  // The bodies waiting in a program's queue to one connection, oldest first.
  static std::vector<std::string> Queued(const Program& p, int connection) {
    std::vector<std::string> bodies;
    const MessageQueue& q = p.game.network.transport.MsgQ(connection);
    for (int slot = 1; slot <= kQueueSlots; ++slot) {
      const std::string& e = q.Slot(slot);
      if (e.empty()) break;
      const std::size_t at = e.find('@', e.find('@') + 1);
      bodies.push_back(e.substr(at + 1));
    }
    return bodies;
  }
  static bool AnyStartsWith(const std::vector<std::string>& bodies, const std::string& start) {
    for (const std::string& b : bodies)
      if (b.rfind(start, 0) == 0) return true;
    return false;
  }
  // The first country the rules refuse for `player`'s action on that copy.
  static int RefusedActionTarget(Program& p, int player) {
    for (int c = 1; c <= p.game.map->NumberOfCountries(); ++c)
      if (CheckMove(p.game, ActionOn(player, c)).kind == MoveVerdict::Refused) return c;
    return 0;
  }
  // A troop move the rules turn down there: from a country the player does not hold.
  static std::int32_t ForeignTroopMove(const Program& p, int player) {
    int foreign = 0, own = 0;
    for (int c = 1; c <= p.game.map->NumberOfCountries(); ++c) {
      if (p.game.map->Owner(c) == player && own == 0) own = c;
      if (p.game.map->Owner(c) != player && p.game.map->TroopCount(c) > 0 && foreign == 0)
        foreign = c;
    }
    return own > 0 && foreign > 0 ? PackTroopMove(1, foreign, own) : 0;
  }

  // `player`'s action and troop move, both refused on p's copy, from `connection`: the first
  // still ends the action, the second the turn, so `next` plays.
  void RefusedStepsEndTheTurn(Program& p, int connection, int player, int next) {
    GameState& s = p.game.state;
    const std::string who = "WeAreMoving," + std::to_string(player);
    const int target = RefusedActionTarget(p, player);
    ASSERT_GT(target, 0);
    EXPECT_EQ(p.game.network.dispatch.OnMessage(
                  connection, Arriving(who + ",2," + std::to_string(target))),
              ReturnCode::kNone);
    EXPECT_EQ(s.Turn, player);
    EXPECT_EQ(s.Phase, kPhaseMoveSource);
    const std::int32_t move = ForeignTroopMove(p, player);
    ASSERT_GT(move, 0);
    EXPECT_EQ(p.game.network.dispatch.OnMessage(connection,
                                                Arriving(who + ",4," + std::to_string(move))),
              ReturnCode::kNone);
    EXPECT_EQ(s.Turn, next);
    EXPECT_EQ(s.Phase, kPhaseReinforce);
  }

  int alicesRow = 0, bobsRow = 0;
  std::int32_t seq = 500;
};

// The hang of a network game: the host refused a client's move and went on waiting for that
// step, while the client, which had made the move, was already in its next one.
TEST_F(NetworkResyncTest, AClientMoveTheHostRefusesEndsThatStepSoTheHostNeverWaitsForIt) {
  SetTurn(host, 2, kPhaseAct);
  const Map before = *host.game.map;
  RefusedStepsEndTheTurn(host, alicesRow, 2, 3);
  // Neither refused move changed the host's world.
  for (int c = 1; c <= before.NumberOfCountries(); ++c) {
    ASSERT_EQ(host.game.map->Owner(c), before.Owner(c)) << c;
    ASSERT_EQ(host.game.map->TroopCount(c), before.TroopCount(c)) << c;
  }
  // Bob's copy hears two passes, so it reaches Bob's turn as well; Alice's copy, which went its
  // own way, gets the host's world at the end of her turn.
  const std::vector<std::string> toBob = Queued(host, bobsRow);
  EXPECT_TRUE(AnyStartsWith(toBob, "NoThankYa,2,2")) << ::testing::PrintToString(toBob);
  EXPECT_TRUE(AnyStartsWith(toBob, "NoThankYa,2,3")) << ::testing::PrintToString(toBob);
  EXPECT_FALSE(AnyStartsWith(toBob, "WeAreMoving,2"));
  EXPECT_TRUE(AnyStartsWith(Queued(host, alicesRow), "LotsOfStuffChanged,"));
}

// The other side of that hang: a client whose copy had parted refused a move its host relayed
// and stayed in that step while the host went on.
TEST_F(NetworkResyncTest, AClientThatRefusesARelayedMoveStillEndsThatStepAsItsHostDid) {
  SetTurn(alice, 3, kPhaseAct);
  RefusedStepsEndTheTurn(alice, 0, 3, 4);
  // A client passes nothing on: its host made those moves.
  EXPECT_FALSE(AnyStartsWith(Queued(alice, 0), "NoThankYa"));
}

// A client left with one country has nothing to move: when the host refuses its action, the
// pass that stands for it ends the turn too, and the client's copy, which went its own way, is
// sent the host's world then, not a round later with its next turn's end.
TEST_F(NetworkResyncTest, ARefusedActionWhosePassEndsTheTurnSendsTheHostsWorldAtOnce) {
  // Alice's second country goes back to neutral on every copy.
  for (Program* p : {&host, &alice, &bob}) {
    Map& m = *p->game.map;
    for (int c = 1; c <= m.NumberOfCountries(); ++c) {
      if (m.Owner(c) != 2 || HasHQBit(m.CountryType(c))) continue;
      m.Owner(c) = 0;
      m.CountryColor(c) = p->game.state.Settings.UnoccupiedColor;
    }
    CalculateTotals(p->game);
  }
  ASSERT_EQ(host.game.state.Players[2].PlayerCountries, 1);
  SetTurn(host, 2, kPhaseAct);
  const std::size_t queuedBefore = Queued(host, alicesRow).size();
  const int target = RefusedActionTarget(host, 2);
  ASSERT_GT(target, 0);
  ASSERT_EQ(host.game.network.dispatch.OnMessage(
                alicesRow, Arriving("WeAreMoving,2,2," + std::to_string(target))),
            ReturnCode::kNone);
  EXPECT_EQ(host.game.state.Turn, 3);
  EXPECT_EQ(host.game.state.Phase, kPhaseReinforce);
  std::vector<std::string> toAlice = Queued(host, alicesRow);
  toAlice.erase(toAlice.begin(), toAlice.begin() + static_cast<std::ptrdiff_t>(queuedBefore));
  ASSERT_GE(toAlice.size(), 2u) << ::testing::PrintToString(toAlice);
  EXPECT_EQ(toAlice[0].rfind("LotsOfStuffChanged,", 0), 0u) << toAlice[0];
  EXPECT_EQ(toAlice[1].rfind("StatUpdate,", 0), 0u) << toAlice[1];
  // Bob hears the pass that ended Alice's turn.
  EXPECT_TRUE(AnyStartsWith(Queued(host, bobsRow), "NoThankYa,2,2"));
}

// A client may have moved before the host's news for its turn arrived; its turn then ends with
// the host's world, queued behind the news and ahead of anything of the next turn.
TEST_F(NetworkResyncTest, AClientSentNewsDuringItsTurnEndsTheTurnWithTheHostsWorld) {
  GameState& s = host.game.state;
  int aliceCountry = 0;
  for (int c = 1; c <= host.game.map->NumberOfCountries() && aliceCountry == 0; ++c)
    if (host.game.map->Owner(c) == 2) aliceCountry = c;
  ASSERT_GT(aliceCountry, 0);
  struct Case {
    const char* name;
    bool news;
    bool worldAfterTurn;
  };
  for (const Case& c : {Case{"a quiet turn", false, false}, Case{"an event", true, true}}) {
    SetTurn(host, 2, kPhaseReinforce);
    const std::size_t queuedBefore = Queued(host, alicesRow).size();
    if (c.news) host.game.network.sync.AnnounceEvent(2, kEventColonists, aliceCountry, 1);
    for (const char* pass : {"NoThankYa,2,1", "NoThankYa,2,2", "NoThankYa,2,3"})
      ASSERT_EQ(host.game.network.dispatch.OnMessage(alicesRow, Arriving(pass)), ReturnCode::kNone)
          << c.name << " " << pass;
    EXPECT_EQ(s.Turn, 3) << c.name;
    std::vector<std::string> toAlice = Queued(host, alicesRow);
    toAlice.erase(toAlice.begin(), toAlice.begin() + static_cast<std::ptrdiff_t>(queuedBefore));
    EXPECT_EQ(AnyStartsWith(toAlice, "LotsOfStuffChanged,"), c.worldAfterTurn)
        << c.name << ": " << ::testing::PrintToString(toAlice);
    if (c.worldAfterTurn) {
      ASSERT_FALSE(toAlice.empty());
      EXPECT_EQ(toAlice.front().rfind("HangOnToYourHats,2,", 0), 0u) << c.name;
    }
  }
}

// An event for a client's own turn that comes after its copy played that turn is taken, not
// applied a turn late; anyone else's event waits for its player's turn.
TEST_F(NetworkResyncTest, AnEventForAClientsFinishedTurnIsTakenAndNotApplied) {
  int aliceCountry = 0, bobCountry = 0;
  for (int c = 1; c <= host.game.map->NumberOfCountries(); ++c) {
    if (host.game.map->Owner(c) == 2 && aliceCountry == 0) aliceCountry = c;
    if (host.game.map->Owner(c) == 3 && bobCountry == 0) bobCountry = c;
  }
  ASSERT_GT(aliceCountry, 0);
  ASSERT_GT(bobCountry, 0);
  SetTurn(alice, 1, kPhaseReinforce);  // Alice's copy has gone round to slot 1
  const std::int32_t aliceTroops = alice.game.map->TroopCount(aliceCountry);
  const std::int32_t bobTroops = alice.game.map->TroopCount(bobCountry);

  host.game.network.sync.AnnounceEvent(2, kEventColonists, aliceCountry, 1);
  EXPECT_TRUE(RunUntil([&] { return host.game.network.transport.MsgQ(alicesRow).Empty(); }));
  EXPECT_EQ(alice.game.map->TroopCount(aliceCountry), aliceTroops);

  host.game.network.sync.AnnounceEvent(3, kEventColonists, bobCountry, 1);
  EXPECT_FALSE(RunUntil([&] { return host.game.network.transport.MsgQ(alicesRow).Empty(); }, 200));
  EXPECT_EQ(alice.game.map->TroopCount(bobCountry), bobTroops);
  SetTurn(alice, 3, kPhaseReinforce);
  EXPECT_TRUE(RunUntil([&] { return host.game.network.transport.MsgQ(alicesRow).Empty(); }));
  EXPECT_GT(alice.game.map->TroopCount(bobCountry), bobTroops);
}

// The host's world arriving while this copy shows a move of its own waits until the move is done,
// so the move never finishes on a world that changed under it.
TEST_F(NetworkResyncTest, TheHostsWorldWaitsWhileAMoveIsUnderWay) {
  Map sent = *alice.game.map;
  sent.TroopCount(1) = sent.TroopCount(1) == 7 ? 8 : 7;
  const std::int32_t had = alice.game.map->TroopCount(1);
  const NetMessage world = Arriving(GameSync::BuildCountries(sent));
  alice.game.state.MoveUnderWay = true;
  EXPECT_EQ(alice.game.network.dispatch.OnMessage(0, world), ReturnCode::kGimmeAnotherChance);
  EXPECT_EQ(alice.game.map->TroopCount(1), had);
  alice.game.state.MoveUnderWay = false;
  EXPECT_EQ(alice.game.network.dispatch.OnMessage(0, world), ReturnCode::kNone);
  EXPECT_EQ(alice.game.map->TroopCount(1), sent.TroopCount(1));
}

}  // namespace
}  // namespace tumbra
