// The neighbour lists: for each country, the distinct values of the cells that touch it on a
// side, countries first, then water codes.
#include <utility>

#include "map/map.h"

namespace tumbra {

namespace {

using NeighborList = std::array<std::int32_t, Map::MaxNeighbors>;

// Adds b unless the list holds it already. A 0 in the list is a free slot, so a 0 cell value
// counts as already present and is never added. False when the list is full.
bool Record(NeighborList& list, std::int32_t b) {
  for (std::int32_t& slot : list) {
    if (slot == b) return true;
    if (slot == 0) {
      slot = b;
      return true;
    }
  }
  return false;
}

// Repeated downward passes until nothing moves; zeros (free slots) stay at the end.
void SortList(NeighborList& list) {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int k = Map::MaxNeighbors - 2; k >= 0; --k) {
      if (list[k + 1] != 0 && list[k + 1] < list[k]) {
        std::swap(list[k], list[k + 1]);
        swapped = true;
      }
    }
  }
}

}  // namespace

bool Map::BuildNeighbors() {
  for (NeighborList& list : neighbors_) list.fill(0);
  support_ = {};

  // Up, down, left, right: the order in which a country meets its neighbours.
  static constexpr int kDx[4] = {0, 0, -1, 1};
  static constexpr int kDy[4] = {-1, 1, 0, 0};

  for (int x = 1; x <= xsize_; ++x) {
    StepProgress();
    for (int y = 1; y <= ysize_; ++y) {
      const std::int32_t a = Cell(x, y);
      // Water has no list. A land value without a table entry (0 or below, or above N, as a
      // damaged file can hold) owns no list either; as a neighbour b it is still recorded.
      if (IsWaterValue(a) || a < 1 || a > countries_) continue;
      for (int d = 0; d < 4; ++d) {
        const int nx = x + kDx[d];
        const int ny = y + kDy[d];
        if (!InGrid(nx, ny)) continue;
        const std::int32_t b = Cell(nx, ny);
        if (b == a) continue;
        if (!Record(neighbors_[a], b)) return false;
      }
    }
  }

  for (int c = 1; c <= countries_; ++c) SortList(neighbors_[c]);
  support_ = MakeStrengthTables(*this);
  return true;
}

}  // namespace tumbra
