#include "map/water_bodies.h"

#include <array>
#include <vector>

#include "map/create_map.h"
#include "map/map.h"

namespace tumbra {

namespace {

constexpr std::int32_t kCoastWater = 999;
constexpr std::int32_t kOpenWater = 0;

bool IsUncoded(std::int32_t v) { return v == kCoastWater || v == kOpenWater; }
bool IsFreeValue(std::int32_t v) { return v >= kCoastWater || v <= 0; }

constexpr std::array<int, 5> kDx = {0, 0, 0, -1, 1};  // 1 up, 2 down, 3 left, 4 right
constexpr std::array<int, 5> kDy = {0, -1, 1, 0, 0};

struct Cell {
  int x, y;
};

class WaterMaker {
 public:
  WaterMaker(Map& map, const MapMakingHooks& hooks)
      : map_(map), hooks_(hooks),
        listed_(static_cast<std::size_t>(Map::kGridWidth + 1) * (Map::kGridHeight + 1), 0) {}

  void Run();

 private:
  // Gives `code` to the body around `cells` (which already hold it): all water joined to them
  // through sides or corners.
  void FloodWater(std::int32_t code, std::vector<Cell> cells);
  // The same fill as whole-grid passes until a pass changes nothing.
  void FloodWaterByPasses(std::int32_t code);
  // Explores the side-connected water from (x, y). Returns true when it reaches the minimum
  // size (the cells listed get the next code); otherwise the body has become land.
  bool ExploreSmallLake(int x, int y);

  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * (Map::kGridWidth + 1) + static_cast<std::size_t>(x);
  }

  Map& map_;
  const MapMakingHooks& hooks_;
  std::vector<std::uint32_t> listed_;
  std::uint32_t stamp_ = 0;
};

void WaterMaker::FloodWater(std::int32_t code, std::vector<Cell> cells) {
  if (hooks_.showProgress) hooks_.showProgress();
  if (hooks_.plainSteps) {
    FloodWaterByPasses(code);
    return;
  }
  // A breadth-first fill reaches exactly the cells that repeated whole-grid passes would.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell c = cells[i];
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const int nx = c.x + dx, ny = c.y + dy;
        if ((dx == 0 && dy == 0) || !map_.InGrid(nx, ny) || !IsUncoded(map_.Cell(nx, ny))) continue;
        map_.SetCell(nx, ny, code);
        cells.push_back({nx, ny});
      }
    }
  }
}

void WaterMaker::FloodWaterByPasses(std::int32_t code) {
  for (bool changed = true; changed;) {
    changed = false;
    for (int x = 1; x <= map_.Xsize(); ++x) {
      for (int y = 1; y <= map_.Ysize(); ++y) {
        if (map_.Cell(x, y) != code) continue;
        for (int dx = -1; dx <= 1; ++dx) {
          for (int dy = -1; dy <= 1; ++dy) {
            const int nx = x + dx, ny = y + dy;
            if (!map_.InGrid(nx, ny) || !IsUncoded(map_.Cell(nx, ny))) continue;
            map_.SetCell(nx, ny, code);
            changed = true;
          }
        }
      }
    }
  }
}

bool WaterMaker::ExploreSmallLake(int x, int y) {
  const int minimum = map_.MinLakeSize;
  ++stamp_;
  std::vector<Cell> list{{x, y}};
  listed_[Index(x, y)] = stamp_;
  std::size_t cursor = 1;
  std::int32_t nearest = 0;
  while (static_cast<int>(list.size()) != minimum) {
    if (cursor > list.size()) {
      // The whole body is listed and it is too small: it becomes land.
      for (const Cell& c : list) map_.SetCell(c.x, c.y, nearest);
      return false;
    }
    const Cell cell = list[cursor - 1];
    for (int d = 1; d <= 4; ++d) {
      const int nx = cell.x + kDx[d], ny = cell.y + kDy[d];
      if (!map_.InGrid(nx, ny)) continue;
      const std::int32_t v = map_.Cell(nx, ny);
      if (IsFreeValue(v) && listed_[Index(nx, ny)] != stamp_) {
        list.push_back({nx, ny});
        listed_[Index(nx, ny)] = stamp_;
        cursor = 1;
        if (static_cast<int>(list.size()) == minimum) break;
      } else if (nearest == 0 && !IsUncoded(v)) {
        nearest = v;
      }
    }
    if (static_cast<int>(list.size()) == minimum) break;
    ++cursor;
  }
  for (const Cell& c : list) map_.SetCell(c.x, c.y, map_.LakeCode);
  FloodWater(map_.LakeCode, std::move(list));
  ++map_.LakeCode;
  return true;
}

void WaterMaker::Run() {
  map_.LakeCode = Map::kFirstWaterCode;
  const bool keepEveryLake = map_.MinLakeSize == 0;
  for (int x = 1; x <= map_.Xsize(); ++x) {
    for (int y = 1; y <= map_.Ysize(); ++y) {
      if (map_.Cell(x, y) != kCoastWater) continue;
      if (keepEveryLake) {
        map_.SetCell(x, y, map_.LakeCode);
        FloodWater(map_.LakeCode, {{x, y}});
        ++map_.LakeCode;
      } else {
        ExploreSmallLake(x, y);
      }
    }
  }
}

}  // namespace

void MakeWaterBodies(Map& map, const MapMakingHooks& hooks) { WaterMaker(map, hooks).Run(); }

}  // namespace tumbra
