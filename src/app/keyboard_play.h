// Playing with the keyboard alone: the arrow keys move a highlight from country to country on
// the map, and Enter or the context key act on the highlighted country as the left or the right
// mouse button would, through the same handler as a click.
#pragma once

#include <vector>

namespace tumbra {

struct Game;
class Map;
enum class MouseButton;

enum class Heading { Left, Right, Up, Down };

// The country the highlight goes to from `from` (1..N, or 0 for none yet) heading one way: the
// nearest country whose troop figure lies that way, preferring one straight ahead over one off
// to the side; `from` itself when none lies that way. From none it is the country nearest the
// middle of the map. 0 on a map without countries.
int NextCountry(const Map& m, int from, Heading heading);

// A key moves the highlight (during a game only) and the window shows where it went.
void MoveHighlight(Game& g, Heading heading);

// Enter or the context key: a click of that button in the middle of the highlighted country's
// troop figure. Nothing without a highlight.
void ActOnHighlight(Game& g, MouseButton button);

// The highlight: the outline of the whole highlighted country, as the straight runs of the
// border between its cells and every other cell, in pixels of the map picture. A country in
// pieces gets an outline round each piece.
struct HighlightLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const HighlightLine&, const HighlightLine&) = default;
};
struct HighlightOutline {
  bool shown = false;
  std::vector<HighlightLine> lines;
};
HighlightOutline HighlightOf(const Game& g);

}  // namespace tumbra
