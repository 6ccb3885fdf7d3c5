#include "map/create_map.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/random.h"
#include "map/map.h"
#include "map/names.h"
#include "map/place_naming.h"
#include "map/water_bodies.h"

namespace tumbra {

namespace {

// Cell values while a map is being made.
constexpr std::int32_t kUnassigned = 999;  // later: water touching land
constexpr std::int32_t kOpenWater = 0;
constexpr std::int32_t kStuck = -37;

bool IsCountry(std::int32_t v) { return v >= 1 && IsLandValue(v); }
// Water, unassigned or a stuck mark: what a growing country may take.
bool IsFreeValue(std::int32_t v) { return v >= kUnassigned || v <= 0; }

constexpr std::array<int, 5> kDx = {0, 0, 0, -1, 1};  // 1 up, 2 down, 3 left, 4 right
constexpr std::array<int, 5> kDy = {0, -1, 1, 0, 0};

class Generator {
 public:
  Generator(Map& map, const MapArguments& args, std::int16_t countrySize, std::int16_t islands,
            Random& rng, const MapMakingHooks& hooks)
      : map_(map), args_(args), countrySize_(countrySize), rng_(rng), hooks_(hooks),
        w_(map.Xsize()), h_(map.Ysize()),
        inList_(static_cast<std::size_t>(Map::kGridWidth + 2) * (Map::kGridHeight + 2), 0) {
    // Out-of-range island options (a damaged file or a peer) read as the nearest rule.
    islands_ = islands <= 1 ? 1 : islands >= 3 ? 3 : 2;
  }

  // Grows the countries; returns the number actually placed.
  int GrowCountries(int wanted);
  // The coast refresh over the whole grid.
  void RefreshCoastAll(int justPlaced);

 private:
  enum class Growth { Success, Stuck };

  bool AnySeedLeft() const;
  void PickSeed(int& x, int& y);
  int TargetSize();
  Growth Grow(int target);
  void RefreshCoastAround();
  void MarkStuck();
  bool TouchesLand(int x, int y) const {
    for (int d = 1; d <= 4; ++d) {
      const int nx = x + kDx[d], ny = y + kDy[d];
      if (map_.InGrid(nx, ny) && IsCountry(map_.Cell(nx, ny))) return true;
    }
    return false;
  }

  std::size_t ListIndex(int x, int y) const {
    return static_cast<std::size_t>(y) * (Map::kGridWidth + 2) + static_cast<std::size_t>(x);
  }
  void Append(int x, int y) {
    cells_.push_back({x, y});
    inList_[ListIndex(x, y)] = listStamp_;
  }
  bool Listed(int x, int y) const { return inList_[ListIndex(x, y)] == listStamp_; }
  void ClearList() {
    cells_.clear();
    ++listStamp_;
  }
  void Progress() const {
    if (hooks_.showProgress) hooks_.showProgress();
  }

  Map& map_;
  const MapArguments& args_;
  std::int16_t countrySize_;
  std::int16_t islands_ = 1;
  Random& rng_;
  const MapMakingHooks& hooks_;
  int w_, h_;

  struct Cell {
    int x, y;
  };
  std::vector<Cell> cells_;  // the growing country, entry 0 is the seed
  std::vector<int> order_;   // shuffled indexes into cells_
  std::vector<std::uint32_t> inList_;
  std::uint32_t listStamp_ = 1;
  std::vector<Cell> stuckCells_;  // -37 marks waiting for the next coast refresh
};

bool Generator::AnySeedLeft() const {
  bool any999 = false, any0 = false;
  for (int x = 1; x <= w_; ++x) {
    for (int y = 1; y <= h_; ++y) {
      const std::int32_t v = map_.Cell(x, y);
      any999 = any999 || v == kUnassigned;
      any0 = any0 || v == kOpenWater;
    }
  }
  // Without islands only coast water may seed; open water alone would never be accepted.
  return islands_ == 1 ? any999 : (any999 || any0);
}

void Generator::PickSeed(int& x, int& y) {
  for (;;) {
    x = Int(rng_.Draw() * w_) + 1;
    y = Int(rng_.Draw() * h_) + 1;
    const std::int32_t v = map_.Cell(x, y);
    switch (islands_) {
      case 1:
        if (v == kUnassigned) return;
        break;
      case 3:
        if (v == kUnassigned || v == kOpenWater) return;
        break;
      default: {
        const float r1 = static_cast<float>(rng_.Draw());
        const float r2 = static_cast<float>(rng_.Draw());
        if ((static_cast<float>(args_.CoastPctKeep) > r1 && v == kUnassigned) ||
            (static_cast<float>(args_.IslePctKeep) > r2 && v == kOpenWater))
          return;
        break;
      }
    }
  }
}

int Generator::TargetSize() {
  int t = 0;
  if (countrySize_ >= 150) {
    const int v = Nearest((args_.PropPct + 1) * 150);
    const int w = Nearest((1 - args_.PropPct) * 30);
    t = Int(rng_.Draw() * (v - w)) + w;
  } else {
    const int m = args_.MaximumCountrySize;
    const double r1 = rng_.Draw();
    const float r2 = static_cast<float>(rng_.Draw());
    const double spread = static_cast<double>(static_cast<float>(m) * r2) * args_.PropPct;
    t = static_cast<float>(r1) < 0.5f ? m - Int(spread) : m + Int(spread);
  }
  // The cell list holds 255 cells, and a country has at least its seed.
  return std::clamp(t, 1, kMaxGrowthCells);
}

Generator::Growth Generator::Grow(int target) {
  int count = static_cast<int>(cells_.size());
  bool reshuffle = true;
  int cursor = 1;
  int tries = 0;
  for (;;) {
    if (count == target) return Growth::Success;
    if (reshuffle) {
      order_.resize(static_cast<std::size_t>(count) + 1);
      for (int i = 1; i <= count; ++i) order_[i] = i;
      if (count >= 4) {
        // The newest cell (the last entry) never moves.
        for (int s = 0; s < 2 * count; ++s) {
          int a = 0, b = 0;
          do {
            a = Int(rng_.Draw() * (count - 1)) + 1;
            b = Int(rng_.Draw() * (count - 1)) + 1;
          } while (a == b);
          std::swap(order_[a], order_[b]);
        }
      }
      tries = 0;
      cursor = static_cast<float>(args_.ShapePct) > static_cast<float>(rng_.Draw()) ? 1 : count;
    }
    bool added = false;
    while (!added) {
      const Cell cell = cells_[order_[cursor] - 1];
      int direction = Int(rng_.Draw() * 4) + 1;
      for (int tried = 1; tried <= 4; ++tried) {
        const int nx = cell.x + kDx[direction];
        const int ny = cell.y + kDy[direction];
        if (map_.InGrid(nx, ny) && IsFreeValue(map_.Cell(nx, ny)) && !Listed(nx, ny)) {
          Append(nx, ny);
          ++count;
          added = true;
          break;
        }
        direction = direction % 4 + 1;
      }
      if (added) break;
      cursor = cursor % count + 1;
      ++tries;
      if (tries > count) return Growth::Stuck;
    }
    reshuffle = true;
  }
}

void Generator::MarkStuck() {
  for (const Cell& c : cells_) {
    map_.SetCell(c.x, c.y, kStuck);
    stuckCells_.push_back(c);
  }
}

void Generator::RefreshCoastAll(int justPlaced) {
  for (int x = 1; x <= w_; ++x) {
    for (int y = 1; y <= h_; ++y) {
      std::int32_t v = map_.Cell(x, y);
      if ((v == kUnassigned && justPlaced == 1) || v == kStuck) v = kOpenWater;
      if (v == kOpenWater || v > kUnassigned) v = TouchesLand(x, y) ? kUnassigned : kOpenWater;
      map_.SetCell(x, y, v);
    }
  }
  stuckCells_.clear();
}

// After the first country, land only grows: the only cells a refresh can change are the open
// water beside the country just placed and the stuck marks, so only those are visited.
void Generator::RefreshCoastAround() {
  auto recompute = [this](int x, int y) {
    const std::int32_t v = map_.Cell(x, y);
    if (v != kOpenWater && v <= kUnassigned) return;
    map_.SetCell(x, y, TouchesLand(x, y) ? kUnassigned : kOpenWater);
  };
  for (const Cell& c : stuckCells_) {
    if (map_.Cell(c.x, c.y) == kStuck) {
      map_.SetCell(c.x, c.y, kOpenWater);
      recompute(c.x, c.y);
    }
  }
  stuckCells_.clear();
  for (const Cell& c : cells_) {
    for (int d = 1; d <= 4; ++d) {
      const int nx = c.x + kDx[d], ny = c.y + kDy[d];
      if (map_.InGrid(nx, ny)) recompute(nx, ny);
    }
  }
}

int Generator::GrowCountries(int wanted) {
  for (int c = 1; c <= wanted; ++c) {
    Progress();
    int failures = 0;
    for (;;) {
      if (!AnySeedLeft()) return c - 1;
      Progress();
      if (hooks_.doEvents) hooks_.doEvents();
      int x = 0, y = 0;
      PickSeed(x, y);
      ClearList();
      Append(x, y);
      const int target = TargetSize();
      if (Grow(target) == Growth::Success) {
        for (const Cell& cell : cells_) map_.SetCell(cell.x, cell.y, c);
        if (c == 1 || hooks_.plainSteps) {
          RefreshCoastAll(c);
        } else {
          RefreshCoastAround();
        }
        break;
      }
      MarkStuck();
      ++failures;
      if (failures > 600) return c - 1;
    }
  }
  return wanted;
}

}  // namespace

namespace {

// Options from a damaged file or a peer can lie outside what the dialogs offer. Long snakes of
// huge countries then overflow the neighbour lists on every attempt and the map would be made
// again for ever, so the growth options are held to the dialogs' ranges.
MapArguments WithinDialogRanges(MapArguments a) {
  a.CountryCount = std::clamp<std::int16_t>(a.CountryCount, 0, Map::kMaxCountries);
  a.MaximumCountrySize = std::clamp<std::int16_t>(a.MaximumCountrySize, 30, 150);
  a.MinimumLakeSize = std::clamp<std::int16_t>(a.MinimumLakeSize, 0, 20);
  a.PropPct = std::clamp(a.PropPct, 0.10, 0.70);
  a.ShapePct = std::clamp(a.ShapePct, 0.20, 1.00);
  return a;
}

}  // namespace

void CreateMap(Map& map, const MapArguments& givenArgs, std::int16_t countrySize,
               std::int16_t islands, Random& rng, const NameTables& names,
               const MapMakingHooks& hooks) {
  const MapArguments args = WithinDialogRanges(givenArgs);
  const int wanted = args.CountryCount;
  map.MaxCountrySize = args.MaximumCountrySize;
  map.MinLakeSize = args.MinimumLakeSize;
  map.SetProgress(hooks.showProgress);
  Generator gen(map, args, countrySize, islands, rng, hooks);

  int n = wanted;
  for (;;) {
    map.RedimensionStuff(n, Map::kFirstWaterCode);
    for (int x = 1; x <= map.Xsize(); ++x)
      for (int y = 1; y <= map.Ysize(); ++y) map.SetCell(x, y, kUnassigned);
    const int placed = gen.GrowCountries(n);
    if (placed != n) {
      n = placed;
      map.RedimensionStuff(n, Map::kFirstWaterCode);
    }
    gen.RefreshCoastAll(n);
    MakeWaterBodies(map, hooks);
    // A country with more than 20 neighbours: the whole attempt starts again.
    if (map.BuildNeighbors()) break;
  }
  map.PlaceDigits(rng);
  map.BuildVariation(rng);
  for (int c = 1; c <= n; ++c) {
    map.TroopCount(c) = 0;
    map.SetCountryType(c, 0);
    map.Owner(c) = 0;
    map.CountryColor(c) = 0;
    for (std::int32_t p = 1; p <= 4; ++p) {
      std::int32_t country = c, param = p;
      map.SetFlash(country, param, 0);
    }
  }
  map.AllocateWaterNames();
  NamePlaces(map, names, rng, hooks.doEvents);
  map.MapName.clear();
  map.MapStamp.clear();
  map.SetProgress(nullptr);
}

}  // namespace tumbra
