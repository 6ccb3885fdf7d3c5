/*
 * Lets the arrow keys pick a country and turns a key press into a mouse click on it. The highlight
 * is a country number in the window model: MoveHighlight replaces it, ActOnHighlight converts it
 * to a pixel position for the click handler, and HighlightOf derives the outline from the map's
 * cells. Distances and directions are measured between the countries' troop figures, not their
 * borders.
 */
#include "app/keyboard_play.h"

#include <cstdlib>
#include <limits>

#include "app/game.h"
#include "app/map_clicks.h"
#include "map/map.h"

namespace tumbra {

namespace {

// A step to the side costs this much more than a step ahead.
constexpr long kSideWeight = 3;

bool ValidCountry(const Map& m, int c) { return c >= 1 && c <= m.NumberOfCountries(); }

int AnchorX(const Map& m, int c) { return m.DigitCoords(c, 1); }
int AnchorY(const Map& m, int c) { return m.DigitCoords(c, 2); }

int NearestTo(const Map& m, long x2, long y2) {
  int best = 0;
  long bestDistance = std::numeric_limits<long>::max();
  for (int c = 1; c <= m.NumberOfCountries(); ++c) {
    // Coordinates are doubled so that the middle of the grid stays a whole number. On a map 40
    // cells wide the middle is 20.5, passed in as 41.
    const long dx = 2L * AnchorX(m, c) - x2, dy = 2L * AnchorY(m, c) - y2;
    const long distance = dx * dx + dy * dy;
    if (distance < bestDistance) {
      best = c;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

int NextCountry(const Map& m, int from, Heading heading) {
  if (m.NumberOfCountries() < 1) return 0;
  // Also covers a highlight left over from a map with more countries.
  if (!ValidCountry(m, from)) return NearestTo(m, m.Xsize() + 1, m.Ysize() + 1);
  const int x0 = AnchorX(m, from), y0 = AnchorY(m, from);
  int best = from;
  long bestScore = std::numeric_limits<long>::max();
  for (int c = 1; c <= m.NumberOfCountries(); ++c) {
    if (c == from) continue;
    const long dx = AnchorX(m, c) - x0, dy = AnchorY(m, c) - y0;
    long ahead = 0, side = 0;
    // Rows count downwards, so Up is a negative dy. The sign of side does not matter, as only its
    // size is used.
    switch (heading) {
      case Heading::Left: ahead = -dx; side = dy; break;
      case Heading::Right: ahead = dx; side = dy; break;
      case Heading::Up: ahead = -dy; side = dx; break;
      case Heading::Down: ahead = dy; side = dx; break;
    }
    // Only what lies within the quarter that opens that way.
    if (ahead <= 0 || std::labs(side) > ahead) continue;
    // Heading right, a figure 6 cells straight ahead scores 6, while one 3 ahead and 2 aside
    // scores 3 + 3 * 2 = 9, so the farther one wins. On a tie the lower country number stays.
    const long score = ahead + kSideWeight * std::labs(side);
    if (score < bestScore) {
      best = c;
      bestScore = score;
    }
  }
  return best;
}

void MoveHighlight(Game& g, Heading heading) {
  if (g.state.AppState != kAppPlaying) return;
  MainWindowModel& w = g.window;
  w.highlight = NextCountry(*g.map, w.highlight, heading);
  w.Touch();
}

void ActOnHighlight(Game& g, MouseButton button) {
  const Map& m = *g.map;
  const int c = g.window.highlight;
  if (!ValidCountry(m, c)) return;
  // Cells count from 1, hence the - 1; the added half cell aims at the middle. With cells of 8
  // pixels, column 5 gives 32 + 4 = 36 from the map's left edge.
  const double x = kMapLeft + (AnchorX(m, c) - 1) * kMapCellPixels + kMapCellPixels / 2.0;
  const double y = kMapTop + (AnchorY(m, c) - 1) * kMapCellPixels + kMapCellPixels / 2.0;
  MapMouseDown(g, button, x, y);
}

HighlightOutline HighlightOf(const Game& g) {
  HighlightOutline outline;
  const Map& m = *g.map;
  const int c = g.window.highlight;
  if (g.state.AppState != kAppPlaying || !ValidCountry(m, c)) return outline;
  outline.shown = true;
  const int cell = kMapCellPixels;
  // Cells off the grid count as outside, so a country at the map's edge gets a border there too.
  // That is why the outer loops run one line past the last row and column.
  auto inside = [&m, c](int x, int y) { return m.InGrid(x, y) && m.Cell(x, y) == c; };
  // A border runs where a cell of the country meets one that is not; neighbouring pieces of one
  // border line join into one run.
  for (int y = 1; y <= m.Ysize() + 1; ++y) {  // the line above row y
    for (int x = 1; x <= m.Xsize();) {
      if (inside(x, y) == inside(x, y - 1)) {
        ++x;
        continue;
      }
      const int from = x;
      // The last condition ends a run where the country changes to the other side of the line, as
      // where two of its cells touch only at a corner.
      while (x <= m.Xsize() && inside(x, y) != inside(x, y - 1) &&
             inside(x, y) == inside(from, y))
        ++x;
      // Here x is one past the run's last cell. A run over cells 3 to 5 has from = 3 and x = 6,
      // and spans pixels 2 * cell to 5 * cell.
      outline.lines.push_back({(from - 1) * cell, (y - 1) * cell, (x - 1) * cell, (y - 1) * cell});
    }
  }
  for (int x = 1; x <= m.Xsize() + 1; ++x) {  // the line left of column x
    for (int y = 1; y <= m.Ysize();) {
      if (inside(x, y) == inside(x - 1, y)) {
        ++y;
        continue;
      }
      const int from = y;
      while (y <= m.Ysize() && inside(x, y) != inside(x - 1, y) &&
             inside(x, y) == inside(x, from))
        ++y;
      outline.lines.push_back({(x - 1) * cell, (from - 1) * cell, (x - 1) * cell, (y - 1) * cell});
    }
  }
  return outline;
}

}  // namespace tumbra
