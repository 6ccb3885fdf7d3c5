// A remote player's attack moves the computer players' grudges on every copy that replays it,
// with the parameter set each copy loaded last, as a computer's attack does; the click of a
// human at this computer leaves them as they are.
#include <gtest/gtest.h>

#include <string>

#include "ai/personality.h"
#include "base/country_type.h"
#include "app/player_actions.h"
#include "fx/debris.h"
#include "map/map.h"
#include "network_game_fixture.h"
#include "rules/capture.h"
#include "rules/move.h"
#include "rules/move_check.h"
#include "rules/totals.h"

namespace tumbra {
namespace {

class NetworkGrudgesTest : public NetworkGameStartTest {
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
    for (Program* p : {&host, &alice, &bob})
      p->platform.onDoEvents = [this, p] {
        if (!DebrisSettled(p->game)) ResetBalls(p->game);
      };
  }

  // Two land neighbours that are nobody's HQ: Alice's strong country and the computer's weak one
  // beside it, the same on every copy.
  void AliceFacesTheComputer() {
    const Map& m = *host.game.map;
    for (int c = 1; c <= m.NumberOfCountries() && target == 0; ++c) {
      if (HasHQBit(m.CountryType(c))) continue;
      for (int k = 1; k <= Map::MaxNeighbors && target == 0; ++k) {
        const std::int32_t n = m.Neighbors(c, k);
        if (n >= 1 && n <= m.NumberOfCountries() && !HasHQBit(m.CountryType(n)))
          from = c, target = n;
      }
    }
    ASSERT_GT(target, 0);
    for (Program* p : {&host, &alice, &bob}) {
      Map& map = *p->game.map;
      map.TroopCount(from) = 900;
      map.TroopCount(target) = 1;
      for (const auto& [country, owner] : {std::pair{from, 2}, std::pair{target, 4}}) {
        map.Owner(country) = static_cast<std::int16_t>(owner);
        map.CountryColor(country) = p->game.state.Players[owner].PlayerColor;
      }
      CalculateTotals(p->game);
      GameState& s = p->game.state;
      s.Turn = 2;
      s.Phase = kPhaseAct;
      s.Flags = TurnFlags{};
      s.Flags.HostHeard = true;
      for (auto& row : s.PairFactor) row.fill(1);
    }
    ASSERT_TRUE(CheckMove(host.game, ActionOn(2, target)).legal());
  }

  static void Weigh(Program& p, double victim, double attacker, double bystander) {
    p.game.ai.ActiveParams[GrudgeVictim] = victim;
    p.game.ai.ActiveParams[GrudgeAttacker] = attacker;
    p.game.ai.ActiveParams[GrudgeBystander] = bystander;
  }

  std::int32_t from = 0, target = 0;
};

// Alice clicks an attack on the computer's country: her own copy keeps its grudges; the host
// replays her move and relays it to Bob, and on both the grudges follow the attack by each
// copy's own weights, the attacked country being the turn's last attack target.
TEST_F(NetworkGrudgesTest, ARemotePlayersAttackMovesTheGrudgesOnEveryCopyThatReplaysIt) {
  AliceFacesTheComputer();
  Weigh(host, 20, 5, 2);
  Weigh(bob, 10, 3, -4);
  Weigh(alice, 30, 30, 30);
  std::int16_t player = 2, phase = kPhaseAct;
  DoAction(alice.game, target, player, phase);
  ASSERT_EQ(alice.game.map->Owner(target), 2);
  ASSERT_TRUE(RunUntil([&] { return bob.game.map->Owner(target) == 2; }));
  ASSERT_EQ(host.game.map->Owner(target), 2);

  struct Want {
    const char* who;
    const Program& p;
    std::int16_t victim, attacker, bystander;
    std::int32_t lastTarget;
  };
  for (const Want& w : {Want{"the host", host, 21, 6, 3, target},
                        Want{"Bob", bob, 11, 4, 1, target},
                        Want{"Alice, who clicked", alice, 1, 1, 1, 0}}) {
    SCOPED_TRACE(w.who);
    const auto& pf = w.p.game.state.PairFactor;
    EXPECT_EQ(pf[4][2], w.victim);
    EXPECT_EQ(pf[2][4], w.attacker);
    for (int i : {1, 3, 5, 6}) EXPECT_EQ(pf[i][2], w.bystander) << i;
    // Nobody's grudge against anyone but the attacker moved.
    for (int a = 1; a <= kNumSlots; ++a)
      for (int v = 1; v <= kNumSlots; ++v) {
        if (v != 2 && !(a == 2 && v == 4)) {
          EXPECT_EQ(pf[a][v], 1) << a << " against " << v;
        }
      }
    EXPECT_EQ(w.p.game.ai.LastAttackTarget, w.lastTarget);
  }
}

}  // namespace
}  // namespace tumbra
