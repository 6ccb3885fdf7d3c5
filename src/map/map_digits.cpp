// The digit cell of each country: where its troop count is drawn and its explosions centre.
#include "base/random.h"
#include "map/map.h"

namespace tumbra {

namespace {

// Weight of a cell of the same country at offset (dx, dy): the digits are wide, so the cells
// beside a candidate count most, the rows above and below less, the outer ring least.
int Weight(int dx, int dy) {
  if (dy == 0 && (dx == -1 || dx == 1)) return 9;
  if ((dy == -1 || dy == 1) && dx >= -1 && dx <= 1) return 3;
  return 1;
}

}  // namespace

void Map::PlaceDigits(Random& rng) {
  for (auto& coords : digitCoords_) coords.fill(0);

  for (int x = 1; x <= xsize_; ++x) {
    StepProgress();
    for (int y = 1; y <= ysize_; ++y) {
      const std::int32_t c = Cell(x, y);
      // Only countries with a table entry; a damaged file may hold land values above N.
      if (c < 1 || IsWaterValue(c) || c > countries_) continue;

      std::int16_t score = 0;
      for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
          if (InGrid(x + dx, y + dy) && Cell(x + dx, y + dy) == c) {
            score = static_cast<std::int16_t>(score + Weight(dx, dy));
          }
        }
      }

      auto& best = digitCoords_[c];
      // Equal scores are broken by chance, and a draw is made only for a tie.
      if (score > best[2] || (score == best[2] && rng.Draw() < 0.05)) {
        best = {x, y, score};
      }
    }
  }
}

}  // namespace tumbra
