// Countries flashing white for a moment to show what just happened. The state lives in
// Map::Flash: 1 white now, 2 ticks to the next toggle (0 = not flashing), 3 ticks between
// toggles, 4 toggles still to do.
#pragma once

#include <cstdint>

namespace tumbra {

struct GameScene;
class Map;

// White for 6, 12 or 30 ticks; nothing while Flashing is off or for a country outside 1..N.
// Callers redraw the map afterwards.
void FlashShort(GameScene& g, std::int32_t country);
void FlashMedium(GameScene& g, std::int32_t country);
void FlashLong(GameScene& g, std::int32_t country);

// Advances one country's flash by a tick; true when it toggled.
bool UpdateFlashing(Map& map, std::int32_t country);

// Advances every flash in a game and redraws the map when one toggled.
void FlashTick(GameScene& g);

// Ends every flash at once.
void StopAllFlashing(GameScene& g);

// The flash timer.
void FlashTimerTick(GameScene& g);

}  // namespace tumbra
