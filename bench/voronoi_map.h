// A full-size world for the benchmarks: seeded centres, each cell taking its nearest centre's
// value; the first `waters` centres are water bodies, the rest countries.
#pragma once

#include <cstdint>
#include <vector>

#include "base/random.h"
#include "map/map.h"

namespace tumbra::bench {

inline Map VoronoiMap(std::uint64_t seed, int countries, int waters) {
  Random rng(seed);
  struct Centre {
    int x, y;
    std::int32_t value;
  };
  std::vector<Centre> centres;
  for (int i = 0; i < waters + countries; ++i) {
    const int x = Int(rng.Draw() * Map::kGridWidth) + 1;
    const int y = Int(rng.Draw() * Map::kGridHeight) + 1;
    centres.push_back({x, y, i < waters ? Map::kFirstWaterCode + i : i - waters + 1});
  }
  Map map;
  map.SetDimensions(Map::kGridWidth, Map::kGridHeight);
  map.RedimensionStuff(countries, Map::kFirstWaterCode + waters);
  for (int x = 1; x <= Map::kGridWidth; ++x) {
    for (int y = 1; y <= Map::kGridHeight; ++y) {
      std::size_t best = 0;
      int bestDist = 1 << 30;
      for (std::size_t i = 0; i < centres.size(); ++i) {
        const int dx = centres[i].x - x;
        const int dy = centres[i].y - y;
        if (dx * dx + dy * dy < bestDist) {
          bestDist = dx * dx + dy * dy;
          best = i;
        }
      }
      map.SetCell(x, y, centres[best].value);
    }
  }
  return map;
}

}  // namespace tumbra::bench
