// Under Ports 4 a host draws whether a port survives every change of hands, while its clients
// keep the port: the host must tell them each outcome it drew, once the move's statistics are
// final, or the copies part (a port one copy has and another lacks changes every strength
// across its water).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat_fixture.h"
#include "rules/combat.h"
#include "rules/move.h"
#include "rules/move_apply.h"
#include "rules/presentation.h"
#include "rules/random_events.h"

namespace tumbra::testing {
namespace {

// Keeps what the rules asked to announce, with the country's type and the statistics then.
class OutcomeRecorder : public Presentation {
 public:
  explicit OutcomeRecorder(const GameCore& g) : g_(g) {}
  struct Told {
    Outcome what;
    std::int32_t country;
    std::int16_t type;
    Statistics stats;
  };
  void AnnounceOutcome(Outcome what, std::int32_t country) override {
    const std::int16_t type = what == Outcome::Port ? g_.map->CountryType(country) : 0;
    told.push_back({what, country, type, g_.stats});
  }
  std::vector<Told> told;

 private:
  const GameCore& g_;
};

class PortOutcomeTest;

struct Change {
  const char* name;
  std::function<void(PortOutcomeTest&)> make;
  // The countries whose port a host drew, in the order it tells them.
  std::vector<std::int32_t> drawn;
  // A chaotic fall sends the whole world instead, every type with it.
  bool wholeWorld = false;
};

class PortOutcomeTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    shown = game.show;
    game.show = &recorder;
  }
  void TearDown() override { game.show = shown; }
  // The lake map afresh, nothing told yet.
  void Fresh(std::int16_t role, std::int16_t ports) {
    CombatFixture::SetUp();
    game.stats = {};
    game.state.Flags = TurnFlags{};
    game.state.NetRole = role;
    game.state.Settings.Ports = ports;
    recorder.told.clear();
  }

  // Player 2's HQ is 2 (with a port); it also owns 3, 5 (a port) and 8. Player 1 empties 2.
  void FellHQ(std::int16_t conquer) {
    game.state.Settings.Conquer = conquer;
    Hold({{1, 1, 40}, {4, 1, 2}, {2, 2, 9, kHQ | kPort}, {3, 2, 4}, {5, 2, 6, kPort}, {8, 2, 0}});
    StrengthCalculation(game, 1, 2);
    ResolveAttack(game, 2, 1);
  }

  // Every kind of change of hands, each on a position of its own.
  static std::vector<Change> Changes() {
    return {
        {"a battle that empties a country",
         [](PortOutcomeTest& t) {
           t.Hold({{1, 1, 40}, {2, 2, 3, kPort}, {3, 2, 5, kHQ}});
           StrengthCalculation(t.game, 1, 2);
           ResolveAttack(t.game, 2, 1);
         },
         {2}},
        {"a fallen HQ, its empire to the victor", [](PortOutcomeTest& t) { t.FellHQ(1); },
         {2, 3, 5, 8}},
        {"a fallen HQ, its empire neutral", [](PortOutcomeTest& t) { t.FellHQ(2); }, {2}},
        {"a fallen HQ, its empire loyal", [](PortOutcomeTest& t) { t.FellHQ(3); }, {2}},
        {"a fallen HQ, its empire eradicated", [](PortOutcomeTest& t) { t.FellHQ(4); }, {2}},
        {"a fallen HQ in chaos", [](PortOutcomeTest& t) { t.FellHQ(5); }, {}, true},
        {"an annexation",
         [](PortOutcomeTest& t) {
           t.Hold({{1, 1, 40, kHQ}, {2, 0, 3}});
           t.game.state.Turn = 1;
           t.game.state.Phase = kPhaseAct;
           ApplyMove(t.game, ActionOn(1, 2), MoveShow::AtOnce);
         },
         {2}},
        {"an HQ chosen",
         [](PortOutcomeTest& t) {
           t.Hold({{2, 0, 3}});
           t.game.state.Turn = 1;
           ApplyMove(t.game, HQChoice(1, kPhaseReinforce, 2), MoveShow::AtOnce);
         },
         {2}},
        {"a bonus country",
         [](PortOutcomeTest& t) {
           t.Hold({{1, 1, 40, kHQ}, {7, 0, 3}});
           ApplyRandomEvent(t.game, 1, kEventBonusCountry, 7, 1);
         },
         {7}},
    };
  }

  OutcomeRecorder recorder{game};
  Presentation* shown = nullptr;
};

// A host under Ports 4 tells its clients the port of every country whose draw it made, after
// the move's statistics are final, with the type it has now.
TEST_F(PortOutcomeTest, AHostTellsThePortOfEveryChangeOfHandsItDrewFor) {
  for (const Change& c : Changes()) {
    SCOPED_TRACE(c.name);
    Fresh(kNetHost, kPortsByChance);
    c.make(*this);
    std::vector<std::int32_t> ports;
    int worlds = 0;
    for (const OutcomeRecorder::Told& t : recorder.told) {
      if (t.what == Outcome::Countries) {
        ++worlds;
        continue;
      }
      ports.push_back(t.country);
      EXPECT_EQ(t.type, map().CountryType(t.country)) << t.country;
      EXPECT_EQ(t.stats.StatAttacked, game.stats.StatAttacked) << t.country;
      EXPECT_EQ(t.stats.StatOvertaken, game.stats.StatOvertaken) << t.country;
      EXPECT_EQ(t.stats.StatKilled, game.stats.StatKilled) << t.country;
    }
    EXPECT_EQ(ports, c.drawn);
    EXPECT_EQ(worlds, c.wholeWorld ? 1 : 0);
  }
}

// Where nothing was drawn there is nothing to tell: other Ports options, and a client, which
// keeps the port and waits for its host's word.
TEST_F(PortOutcomeTest, NoPortIsToldWhereNoDrawWasMade) {
  struct Where {
    const char* name;
    std::int16_t role;
    std::int16_t ports;
  };
  for (const Where w : {Where{"a host, ports captured", kNetHost, kPortsKept},
                        Where{"a host, ports destroyed", kNetHost, kPortsDestroyed},
                        Where{"a host, ports by the battle", kNetHost, kPortsUnlessRout},
                        Where{"a client", kNetClient, kPortsByChance},
                        Where{"a game of one program", kNetNone, kPortsByChance}}) {
    for (const Change& c : Changes()) {
      SCOPED_TRACE(std::string(w.name) + ": " + c.name);
      Fresh(w.role, w.ports);
      c.make(*this);
      for (const OutcomeRecorder::Told& t : recorder.told) EXPECT_NE(t.what, Outcome::Port);
    }
  }
}

}  // namespace
}  // namespace tumbra::testing
