#include <algorithm>

#include "app/game.h"
#include "rules/initial_troops.h"
#include "turn_fixture.h"

namespace tumbra {
namespace {

using testing::TurnFixture;


class InitialTroopsTest : public TurnFixture {
 protected:
  // A larger world built cell by cell: w x h one-cell countries.
  void UseCellWorld(int w, int h) {
    Map& m = *game.map;
    m = Map();
    m.SetDimensions(w, h);
    ASSERT_TRUE(m.RedimensionStuff(w * h, Map::kFirstWaterCode));
    for (int y = 1; y <= h; ++y)
      for (int x = 1; x <= w; ++x) m.SetCell(x, y, (y - 1) * w + x);
    ASSERT_TRUE(m.BuildNeighbors());
  }

  void Set(std::int16_t pl, std::int16_t ct, std::int16_t players) {
    game.state.Settings.InitTroopPl = pl;
    game.state.Settings.InitTroopCt = ct;
    game.state.NumActivePlayers = players;
  }

  std::vector<std::int32_t> Troops() const {
    std::vector<std::int32_t> t;
    for (int c = 1; c <= game.map->NumberOfCountries(); ++c) t.push_back(game.map->TroopCount(c));
    return t;
  }
};

// The placement written out step by step from the rules, drawing from its own generator.
std::vector<std::int32_t> Expected(const Map& m, Random& r, int pl, int ct, int players) {
  const int n = m.NumberOfCountries();
  std::vector<std::int32_t> t(n + 1, 0);
  if (pl == 1) return {t.begin() + 1, t.end()};
  const int D[] = {0, 10, 50, 100}, C[] = {0, 1, 10, 40}, B[] = {0, 10, 40, 60};
  auto landTroops = [&](int c) {
    for (int k = 1; k <= 20; ++k) {
      const int nb = m.Neighbors(c, k);
      if (nb < 1 || nb > 998) break;
      if (t[nb] > 0) return true;
    }
    return false;
  };
  for (int p = 0; p < players; ++p) {
    bool placed = false;
    for (int pick = 0; pick < 100 && !placed; ++pick) {
      const int c = Int(r.Draw() * n) + 1;
      if (t[c] == 0 && !landTroops(c)) {
        t[c] = D[ct] - Int(r.Draw() * B[ct] / 10);
        placed = true;
      }
    }
    if (!placed)
      for (int c = 1; c <= n; ++c)
        if (t[c] == 0) t[c] = D[ct] - Int(r.Draw() * B[ct] / 10);
  }
  for (int c = 1; c <= n; ++c) {
    const double x = r.Draw();
    if (x < (pl - 1) * 0.25 && t[c] == 0) t[c] = Int(r.Draw() * B[ct]) + C[ct];
  }
  return {t.begin() + 1, t.end()};
}

TEST_F(InitialTroopsTest, EverySettingDrawsInTheOrderOfTheRules) {
  for (std::int16_t pl = 1; pl <= 5; ++pl) {
    for (std::int16_t ct = 1; ct <= 3; ++ct) {
      for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Set(pl, ct, 3);
        game.rng.Seed(seed);
        Random replay(seed);
        const std::vector<std::int32_t> expected = Expected(*game.map, replay, pl, ct, 3);
        PlaceInitialTroops(game);
        ASSERT_EQ(Troops(), expected) << "InitTroopPl " << pl << " InitTroopCt " << ct;
        ASSERT_EQ(game.rng.Next(), replay.Next()) << "same number of draws";
      }
    }
  }
}

TEST_F(InitialTroopsTest, NoneLeavesEveryCountryEmpty) {
  for (int c = 1; c <= 9; ++c) game.map->TroopCount(c) = 20;
  Set(1, 3, 6);
  PlaceInitialTroops(game);
  EXPECT_EQ(Troops(), std::vector<std::int32_t>(9, 0));
}

// Two land neighbours and two players: the second finds no country apart from the first one's
// in 100 picks, so every empty country becomes strong.
TEST_F(InitialTroopsTest, CrowdedMapMakesEveryEmptyCountryStrong) {
  UseMap({"1122"});
  Set(2, 1, 2);
  Random replay = game.rng;
  PlaceInitialTroops(game);
  EXPECT_EQ(Troops(), (std::vector<std::int32_t>{10, 10}));
  // 1 pick + its troops, 100 failed picks, 1 draw for the empty country, 2 scatter draws.
  for (int i = 0; i < 105; ++i) replay.Next();
  EXPECT_EQ(game.rng.Next(), replay.Next());
}

// Countries that touch only across water may both be strong.
TEST_F(InitialTroopsTest, WaterDoesNotKeepStrongCountriesApart) {
  UseMap({"1a2"});
  Set(2, 3, 2);
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    game.rng.Seed(seed);
    PlaceInitialTroops(game);
    for (std::int32_t t : Troops()) EXPECT_TRUE(t >= 95 && t <= 100) << t;
  }
}

struct RangeCase {
  std::int16_t ct;
  std::int32_t low, high;            // scattered countries
  std::int32_t strongLow, strongHigh;  // the strong ones
};

TEST_F(InitialTroopsTest, TroopRangesAndShareOfFilledCountries) {
  UseCellWorld(12, 10);
  for (const RangeCase& rc : {RangeCase{1, 1, 10, 10, 10}, RangeCase{2, 10, 49, 47, 50},
                              RangeCase{3, 40, 99, 95, 100}}) {
    for (std::int16_t pl = 2; pl <= 5; ++pl) {
      Set(pl, rc.ct, 4);
      int filled = 0, total = 0;
      std::int32_t lowest = 1000, highest = 0;
      for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        game.rng.Seed(seed);
        PlaceInitialTroops(game);
        for (std::int32_t t : Troops()) {
          ++total;
          if (t == 0) continue;
          ++filled;
          lowest = std::min(lowest, t);
          highest = std::max(highest, t);
          ASSERT_TRUE((t >= rc.low && t <= rc.high) || (t >= rc.strongLow && t <= rc.strongHigh))
              << t;
        }
      }
      // Four strong countries of 120, then a quarter, half, three quarters or all of the rest.
      const double share = 4.0 / 120 + (pl - 1) * 0.25 * 116.0 / 120;
      EXPECT_NEAR(static_cast<double>(filled) / total, share, 0.03) << "pl " << pl;
      EXPECT_EQ(lowest, rc.low) << "ct " << rc.ct;
      EXPECT_EQ(highest, std::max(rc.high, rc.strongHigh)) << "ct " << rc.ct;
    }
  }
}

TEST_F(InitialTroopsTest, StrongCountriesKeepApartOverLand) {
  UseCellWorld(12, 10);
  Set(2, 3, 6);
  // Sparse scattering of Lots never reaches 100; the strong countries often do. Those holding
  // exactly 100 came from the strong step, where no two touch over land.
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    game.rng.Seed(seed);
    PlaceInitialTroops(game);
    const Map& m = *game.map;
    for (int c = 1; c <= m.NumberOfCountries(); ++c) {
      if (m.TroopCount(c) != 100) continue;
      for (int k = 1; k <= Map::MaxNeighbors; ++k) {
        const int nb = m.Neighbors(c, k);
        if (nb < 1 || nb > 998) break;
        ASSERT_NE(m.TroopCount(nb), 100) << "seed " << seed << " countries " << c << ", " << nb;
      }
    }
  }
}

}  // namespace
}  // namespace tumbra
