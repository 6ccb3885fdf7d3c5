/*
 * Sets off a burst of debris over a random land cell once enough time has passed since the last
 * one, with the time of that last one kept in the scene's state. The search for a cell and the
 * burst's own values draw from the same display generator, one after the other.
 */
#include "fx/title_explosions.h"

#include <optional>

#include "fx/game_scene.h"
#include "fx/debris.h"
#include "fx/sound.h"

namespace tumbra {

namespace {

constexpr std::int64_t kTitleBoomIntervalMs = 8000;
// Random cells are tried until one is land; on a map with hardly any land this gives up rather
// than hang the window.
constexpr int kMaxCellTries = 1 << 16;

struct Cell {
  std::int32_t column, row;
};

bool HasLand(const Map& map) {
  for (int y = 1; y <= map.Ysize(); ++y) {
    for (int x = 1; x <= map.Xsize(); ++x) {
      if (IsLandValue(map.Cell(x, y))) return true;
    }
  }
  return false;
}

std::optional<Cell> RandomLandCell(const Map& map, Random& view) {
  // Without land this returns before any draw, so the cap only matters where land is sparse.
  if (!HasLand(map)) return std::nullopt;
  for (int tries = 0; tries < kMaxCellTries; ++tries) {
    std::int32_t column = Int(view.Draw() * map.Xsize()) + 1;
    std::int32_t row = Int(view.Draw() * map.Ysize()) + 1;
    if (IsLandValue(map.Grid(column, row))) return Cell{column, row};
  }
  return std::nullopt;
}

}  // namespace

void TitleExplosionTick(GameScene& g) {
  const std::int64_t now = g.platform.NowMs();
  if (now - g.state.LastTitleBoom < kTitleBoomIntervalMs) return;
  // Stamped before the search, so finding no cell also costs a full interval.
  g.state.LastTitleBoom = now;
  SoundTitleBoom(g);

  Random& view = g.viewRng;
  const std::optional<Cell> cell = RandomLandCell(*g.map, view);
  if (!cell) return;
  // Separate statements fix the draw order, which C++ leaves open among the arguments of one call.
  const double r1 = view.Draw();
  const double r2 = view.Draw();
  const double r3 = view.Draw();
  const auto colour = static_cast<std::int16_t>(Int(view.Draw() * 11) + 1);
  SpawnDebris(g, Int(r1 * 100) + 71, cell->column * 8 - 8, cell->row * 8 - 8, Int(r2 * 40) + 31,
              Int(r3 * 30) + 31, 55, 4, colour);
}

}  // namespace tumbra
