// The per-cell variation that the drawing uses to pick tile, pier and contour variants.
#include <vector>

#include "base/random.h"
#include "map/map.h"

namespace tumbra {

namespace {

bool IsLand(std::int32_t value) { return value >= 1 && IsLandValue(value); }

}  // namespace

void Map::BuildVariation(Random& rng) {
  // Sized for every land value, not for N: a damaged file's cells above N are still drawn as
  // land, and this table needs no entry of N's tables.
  std::vector<bool> anchored(static_cast<std::size_t>(kLastLandValue) + 1, false);

  for (int x = 1; x <= xsize_; ++x) {
    for (int y = 1; y <= ysize_; ++y) {
      const std::int32_t c = Cell(x, y);
      if (!IsLand(c)) continue;

      // Coastal means sea on a side inside the grid; the grid's edge is not a coast.
      bool coastal = false;
      static constexpr int kDx[4] = {0, 0, -1, 1};
      static constexpr int kDy[4] = {-1, 1, 0, 0};
      for (int d = 0; d < 4 && !coastal; ++d) {
        if (!InGrid(x + kDx[d], y + kDy[d])) continue;
        const std::int32_t b = Cell(x + kDx[d], y + kDy[d]);
        coastal = b == 0 || IsWaterValue(b);
      }

      if (coastal && !anchored[c]) {
        SetCellVariation(x, y, 0.0f);
        anchored[c] = true;
      } else {
        SetCellVariation(x, y, static_cast<float>(rng.Draw()));
      }
    }
  }
}

}  // namespace tumbra
