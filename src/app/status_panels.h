// The side column's player panel and country panel.
#pragma once

#include <cstdint>

namespace tumbra {

struct Game;

// Names and totals of every slot; a human's fresh turn starts with an empty country panel.
void SetupIndicators(Game& g);

// The country panel for map value v (a country 1..N, or 1000 + a water body) as the player
// `viewer` sees it, from the strength results just computed for that viewer. A value that is
// neither leaves the panel as it was.
void PopulateCountryFrame(Game& g, int viewer, std::int32_t v);

}  // namespace tumbra
