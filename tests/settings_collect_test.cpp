/*
 * Checks how stored settings become the arguments for map making, and how menu checks become
 * settings. Each case writes into the game state, runs one of the collecting functions and
 * compares the outcome with numbers worked by hand. The window is laid out after a change of
 * resolution, and the players are counted before the map settings are collected, because both feed
 * the country count.
 */
#include "app/layout.h"
#include "app/settings_collect.h"
#include "game_fixture.h"

namespace tumbra {
namespace {

class CollectTest : public testing::GameFixture {
 protected:
  // Makes the first slots computer players and the rest inactive. The closing collect call
  // refreshes the active count, which would otherwise still be that of the case before.
  void SetPlayers(int active) {
    for (int slot = 1; slot <= kNumSlots; ++slot)
      game.state.Players[slot].PlayerKind = slot <= active ? kKindComputer : kKindInactive;
    CollectMenuSettings(game, false);
  }
};

TEST_F(CollectTest, CountryCountFromSizeLandAndPlayers) {
  struct Case {
    int resolution, countrySize, landPct, players;
    int count, maxSize;
  };
  // The quotient is cut to a whole number first and only then raised to a multiple of the players.
  // Size 150 is worked out as 90, while 139 and 149 are used as they stand.
  const Case cases[] = {
      // 86 x 60 = 5160 cells.
      {2, 150, 70, 3, 42, 90},  // Int(5160 * 0.7 / 90) = 40, raised to a multiple of 3
      {2, 90, 70, 6, 42, 90},   // 40 -> 42
      {2, 90, 70, 1, 40, 90},
      {2, 90, 70, 0, 40, 90},   // no players: no rounding
      {1, 30, 10, 5, 10, 30},   // 2970 * 0.1 / 30 = 9.9 -> 9 -> 10
      {3, 30, 90, 6, 276, 30},  // 9120 * 0.9 / 30 = 273.6 -> 273 -> 276
      {2, 139, 25, 6, 12, 139}, // 9.28 -> 9 -> 12
      {1, 149, 10, 2, 2, 149},  // 1.99 -> 1 -> 2
  };
  for (const Case& c : cases) {
    game.state.Settings.Resolution = static_cast<std::int16_t>(c.resolution);
    LayOutWindow(game);
    game.state.Settings.CountrySize = static_cast<std::int16_t>(c.countrySize);
    game.state.Settings.LandPct = static_cast<std::int16_t>(c.landPct);
    SetPlayers(c.players);
    const MapArguments a = CollectMapSettings(game);
    EXPECT_EQ(a.CountryCount, c.count) << c.countrySize << " " << c.landPct << " " << c.players;
    EXPECT_EQ(game.state.CountryCount, c.count);
    EXPECT_EQ(a.MaximumCountrySize, c.maxSize);
  }
  // The setting itself keeps 150.
  game.state.Settings.CountrySize = 150;
  CollectMapSettings(game);
  EXPECT_EQ(game.state.Settings.CountrySize, 150);
}

// The multiple of six nearest to 26 is 24, so a result of 30 shows that the count is raised, not
// rounded to the nearest.
TEST_F(CollectTest, SixPlayersRaiseTwentySixToThirty) {
  game.state.Settings.Resolution = 2;
  LayOutWindow(game);
  // 5160 * 0.5 / 99 = 26.06
  game.state.Settings.CountrySize = 99;
  game.state.Settings.LandPct = 50;
  SetPlayers(6);
  EXPECT_EQ(CollectMapSettings(game).CountryCount, 30);
}

// Size 0 would divide by zero, -5 would give a negative count, and 1 would ask for a country on
// every cell. The upper bound must hold without breaking the multiple.
TEST_F(CollectTest, DamagedValuesNeverAskForAnImpossibleMap) {
  game.state.Settings.Resolution = 3;
  LayOutWindow(game);
  for (int size : {0, -5, 1}) {
    for (int players : {0, 3, 5}) {
      game.state.Settings.CountrySize = static_cast<std::int16_t>(size);
      game.state.Settings.LandPct = 100;
      SetPlayers(players);
      const int n = CollectMapSettings(game).CountryCount;
      EXPECT_GE(n, 1);
      EXPECT_LE(n, Map::kMaxCountries);
      if (players > 0) {
        EXPECT_EQ(n % players, 0) << size << " " << players;
      }
    }
  }
}

TEST_F(CollectTest, ProportionsShapesLakesAndIslands) {
  LayOutWindow(game);
  game.state.Settings.CountryProportions = 40;
  game.state.Settings.CountryShapes = 60;
  game.state.Settings.MinLakeSize = 7;
  game.state.Settings.Islands = 2;
  MapArguments a = CollectMapSettings(game);
  EXPECT_DOUBLE_EQ(a.PropPct, 0.4);
  EXPECT_DOUBLE_EQ(a.ShapePct, 0.6);
  EXPECT_EQ(a.MinimumLakeSize, 7);
  EXPECT_DOUBLE_EQ(a.CoastPctKeep, 0.99);
  EXPECT_DOUBLE_EQ(a.IslePctKeep, 0.01);
  EXPECT_DOUBLE_EQ(a.LandPct, 0.7);
}

// No ship setting gives -1, so it shows whether the factor was written. The table holds floats
// because the comparison is exact.
TEST_F(CollectTest, NavalFactorFollowsShipsOnlyWhenParsing) {
  const std::pair<int, float> cases[] = {{1, 0.1f}, {2, 0.25f}, {3, 0.5f}, {4, 1.0f}};
  for (const auto& [ships, factor] : cases) {
    game.state.Settings.Ships = static_cast<std::int16_t>(ships);
    game.state.NavalFactor = -1;
    CollectMenuSettings(game, false);
    EXPECT_EQ(game.state.NavalFactor, -1);
    CollectMenuSettings(game, true);
    EXPECT_EQ(game.state.NavalFactor, factor);
  }
}

TEST_F(CollectTest, ActivePlayersCountEveryKindAboveZero) {
  game.state.Players[1].PlayerKind = kKindHuman;
  game.state.Players[2].PlayerKind = kKindInactive;
  game.state.Players[3].PlayerKind = kKindNetwork;
  game.state.Players[4].PlayerKind = kKindInactive;
  game.state.Players[5].PlayerKind = kKindComputer;
  game.state.Players[6].PlayerKind = kKindInactive;
  CollectMenuSettings(game, false);
  EXPECT_EQ(game.state.NumActivePlayers, 3);
  EXPECT_EQ(CountNetworkSlots(game), 1);
}

TEST_F(CollectTest, DrawSettingsComeFromTheMenuChecks) {
  // The loops also clear the other items, so only the position set here can decide the value.
  for (int i = 1; i <= 6; ++i) game.window.Item(BordersItem(i)).checked = i == 4;
  for (int i = 1; i <= 4; ++i) game.window.Item(SpeedItem(i)).checked = i == 2;
  for (int i = 1; i <= 2; ++i) game.window.Item(SoundItem(i)).checked = i == 2;
  CollectDrawSettings(game);
  EXPECT_EQ(game.state.Settings.Borders, 4);
  EXPECT_EQ(game.state.Settings.AISpeed, 2);
  EXPECT_EQ(game.state.Settings.Sound, 2);
}

}  // namespace
}  // namespace tumbra
