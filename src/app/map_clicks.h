// Mouse clicks on the map for a human at this computer: a left click acts on a country, a
// right click inspects it (and, repeated, shows where it can reach); clicks on water splash.
#pragma once

#include <cstdint>

namespace tumbra {

struct Game;

enum class MouseButton { Left, Right, Other };

// Where the map picture starts in the main window's client area, and a cell's size in pixels.
constexpr int kMapLeft = 10;
constexpr int kMapTop = 1;
constexpr int kMapCellPixels = 8;

// (x, y) is the click in pixels of the main window's client area; the map picture starts at
// (10, 1). Clicks outside the map's cells, outside a game or during a random event do nothing.
void MapMouseDown(Game& g, MouseButton button, double x, double y);

// The player whose strengths a right click shows: the one human at this computer when there is
// exactly one, otherwise the player whose turn it is.
int InspectingViewer(const Game& g);

}  // namespace tumbra
