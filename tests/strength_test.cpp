// Strength over land and across water on the lake map, and the tables-based calculation
// against the plain one on generated maps.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "app/layout.h"
#include "app/map_making.h"
#include "app/settings_collect.h"
#include "rules/strength.h"
#include "map/create_map.h"
#include "map/names.h"
#include "strength_plain.h"

namespace tumbra::testing {
namespace {

StrengthResults Results(std::int32_t a, std::int32_t al, std::int32_t aw, std::int32_t d,
                        std::int32_t dl, std::int32_t dw) {
  return {a, d, al, aw, dl, dw};
}

class StrengthTest : public CombatFixture {};

// Player 1 against 5: 3 touches it (9 troops); 1, 4 and 6 have ports on the lake it shares
// (9 each); 2 is on the lake without a port; 7 has a port but no troops.
TEST_F(StrengthTest, NavalSupportAtEveryShipsValue) {
  Hold({{1, 1, 9, kPort}, {4, 1, 9, kPort}, {6, 1, 9, kPort}, {3, 1, 9}, {2, 1, 9},
        {7, 1, 0, kPort}, {5, 2, 5}});
  const std::int32_t across[] = {0, 2, 6, 13, 27};  // Int(factor x 27) for Ships 1..4
  for (std::int16_t ships = 1; ships <= 4; ++ships) {
    SCOPED_TRACE(ships);
    game.state.Settings.Ships = ships;
    CollectMenuSettings(game, true);
    StrengthCalculation(game, 1, 5);
    EXPECT_EQ(game.state.Strength, Results(9 + across[ships], 1, 3, 5, 0, 0));
  }
}

TEST_F(StrengthTest, SidesAndTheirCounts) {
  game.state.NavalFactor = 0.5f;
  struct Case {
    const char* what;
    std::initializer_list<Holding> position;
    int player, target;
    StrengthResults expected;
  };
  const Case cases[] = {
      {"a land neighbour that also shares the lake counts over land",
       {{1, 1, 8, kPort}, {2, 2, 3}}, 1, 2, Results(8, 1, 0, 3, 0, 0)},
      {"the defender's ports across the lake count at the factor",
       {{1, 1, 8}, {2, 2, 3}, {7, 2, 5, kPort}, {6, 2, 4, kPort}, {3, 2, 2}}, 1, 2,
       Results(8, 1, 0, 3 + 2 + 4, 1, 2)},
      {"a third player's countries help nobody",
       {{1, 1, 8}, {2, 2, 3}, {3, 3, 50}, {4, 3, 50, kPort}}, 1, 2, Results(8, 1, 0, 3, 0, 0)},
      {"neutral countries defend a neutral one",
       {{1, 1, 8}, {2, 0, 3}, {3, 0, 2}, {6, 0, 6, kPort}}, 1, 2, Results(8, 1, 0, 8, 1, 1)},
      {"against its own country everything defends",
       {{1, 1, 8}, {2, 1, 3}, {3, 1, 2}, {6, 1, 7, kPort}}, 1, 2, Results(0, 0, 0, 16, 2, 1)},
      {"out of reach", {{8, 1, 40}, {2, 2, 3}}, 1, 2, Results(0, 0, 0, 3, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    game.state.NavalFactor = 0.5f;
    Hold(c.position);
    StrengthCalculation(game, c.player, c.target);
    EXPECT_EQ(game.state.Strength, c.expected);
  }
}

TEST_F(StrengthTest, PlayerOutOfTheGameHasNoAttack) {
  Hold({{1, 1, 8}, {2, 2, 3}});
  game.state.Players[1].PlayerCountries = -1;
  StrengthCalculation(game, 1, 2);
  EXPECT_EQ(game.state.Strength, Results(0, 1, 0, 3, 0, 0));
}

TEST_F(StrengthTest, CountryOutsideTheMapGivesZeros) {
  Hold({{1, 1, 8}, {2, 2, 3}});
  StrengthCalculation(game, 1, 2);
  StrengthCalculation(game, 1, 9);
  EXPECT_EQ(game.state.Strength, StrengthResults{});
}

// A map that arrives in place of another with as many countries (a loaded file, a map from the
// host) brings its own neighbours: the strengths follow the new map, never the old one's lists.
TEST_F(StrengthTest, AMapOfTheSameSizeInPlaceOfAnotherBringsItsOwnSupport) {
  *game.map = maptext::MapFromText({"123"});
  ASSERT_TRUE(game.map->BuildNeighbors());
  Map& m = map();
  m.Owner(1) = 1, m.TroopCount(1) = 7, m.Owner(2) = 2, m.TroopCount(2) = 3;
  StrengthCalculation(game, 1, 2);
  EXPECT_EQ(game.state.Strength.AttackStrength, 7);

  // The same three countries, now with 3 between 1 and 2: 1 no longer touches 2.
  const Map other = maptext::MapFromText({"132"});
  for (int x = 1; x <= 3; ++x) m.SetCell(x, 1, other.Cell(x, 1));
  ASSERT_TRUE(m.BuildNeighbors());
  StrengthCalculation(game, 1, 2);
  EXPECT_EQ(game.state.Strength.AttackStrength, 0);
}

// Random positions on generated maps: owners, troops and ports anywhere, every player (and the
// neutral side) against every country.
TEST(StrengthAgreementTest, TablesGiveThePlainResultsOnGeneratedMaps) {
  struct World {
    std::int16_t resolution, countrySize, landPct, islands;
  };
  const World worlds[] = {{1, 90, 70, 2}, {2, 30, 90, 3}, {1, 50, 40, 3}, {3, 60, 60, 1}};
  std::uint64_t seed = 1;
  for (const World& w : worlds) {
    SCOPED_TRACE(::testing::Message() << "resolution " << w.resolution << ", size " << w.countrySize);
    ScriptedPlatform platform;
    Game game(platform, seed);
    SetupNames(game.names);
    GameSettings& s = game.state.Settings;
    s.Resolution = w.resolution;
    s.CountrySize = w.countrySize;
    s.LandPct = w.landPct;
    s.Islands = w.islands;
    SetPlayerDefaults(game.state);
    LayOutWindow(game);
    CollectMenuSettings(game, true);
    MakeNewMap(game, CollectMapSettings(game));
    Map& map = *game.map;
    const int n = map.NumberOfCountries();
    ASSERT_GT(n, 10);
    Random pick(seed * 7919);
    for (int position = 0; position < 6; ++position) {
      game.state.NavalFactor = std::array{0.1f, 0.25f, 0.5f, 1.0f}[position % 4];
      for (int c = 1; c <= n; ++c) {
        map.Owner(c) = static_cast<std::int16_t>(Int(pick.Draw() * 7));
        const double t = pick.Draw();
        map.TroopCount(c) = t < 0.2 ? 0 : t < 0.9 ? Int(pick.Draw() * 60) : Int(pick.Draw() * 1000);
        map.SetCountryType(c, (pick.Draw() < 0.3 ? 1 : 0) | (pick.Draw() < 0.05 ? 2 : 0));
      }
      for (int p = 1; p <= kNumSlots; ++p)
        game.state.Players[p].PlayerCountries = pick.Draw() < 0.15 ? -1 : 1 + Int(pick.Draw() * 30);
      for (int p = 0; p <= kNumSlots; ++p) {
        for (int c = 1; c <= n; ++c) {
          StrengthCalculation(game, p, c);
          ASSERT_EQ(game.state.Strength, PlainStrength(game, p, c)) << "player " << p << ", country " << c;
        }
      }
    }
    ++seed;
  }
}

}  // namespace
}  // namespace tumbra::testing
