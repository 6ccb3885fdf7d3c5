// A small flat picture of a world, for choosing map options at a glance: land in soft earth
// tones that differ a little from country to country, water in blue, a darker line wherever two
// countries or land and water meet.
#pragma once

#include "fx/surface.h"

namespace tumbra {

class Map;

constexpr Rgb kPreviewWater{46, 92, 158};
constexpr Rgb kPreviewWaterEdge{30, 64, 118};
constexpr Rgb kPreviewCoast{70, 62, 44};
constexpr Rgb kPreviewBorder{96, 104, 70};

// Each cell becomes a cellPixels x cellPixels block (cellPixels of 1 and up).
Surface DrawWorldPreview(const Map& map, int cellPixels);

}  // namespace tumbra
