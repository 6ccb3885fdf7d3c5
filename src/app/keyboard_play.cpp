#include "app/keyboard_play.h"

#include <algorithm>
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
  if (!ValidCountry(m, from)) return NearestTo(m, m.Xsize() + 1, m.Ysize() + 1);
  const int x0 = AnchorX(m, from), y0 = AnchorY(m, from);
  int best = from;
  long bestScore = std::numeric_limits<long>::max();
  for (int c = 1; c <= m.NumberOfCountries(); ++c) {
    if (c == from) continue;
    const long dx = AnchorX(m, c) - x0, dy = AnchorY(m, c) - y0;
    long ahead = 0, side = 0;
    switch (heading) {
      case Heading::Left: ahead = -dx; side = dy; break;
      case Heading::Right: ahead = dx; side = dy; break;
      case Heading::Up: ahead = -dy; side = dx; break;
      case Heading::Down: ahead = dy; side = dx; break;
    }
    // Only what lies within the quarter that opens that way.
    if (ahead <= 0 || std::labs(side) > ahead) continue;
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
  const double x = kMapLeft + (AnchorX(m, c) - 1) * kMapCellPixels + kMapCellPixels / 2.0;
  const double y = kMapTop + (AnchorY(m, c) - 1) * kMapCellPixels + kMapCellPixels / 2.0;
  MapMouseDown(g, button, x, y);
}

HighlightBox HighlightOf(const Game& g) {
  HighlightBox box;
  const Map& m = *g.map;
  const int c = g.window.highlight;
  if (g.state.AppState != kAppPlaying || !ValidCountry(m, c)) return box;
  // The troop figure is about three cells wide, centred on its cell.
  const int cell = kMapCellPixels, x = AnchorX(m, c), y = AnchorY(m, c);
  const int left = std::max(0, (x - 2) * cell - 2);
  const int top = std::max(0, (y - 1) * cell - 2);
  const int right = std::min(m.Xsize() * cell, (x + 1) * cell + 2);
  const int bottom = std::min(m.Ysize() * cell, y * cell + 2);
  box = {true, left, top, right - left, bottom - top};
  return box;
}

}  // namespace tumbra
