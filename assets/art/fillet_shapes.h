// The corner fillets: corners cut off in a neighbour's colour that smooth a diagonal border
// between countries, sized to the contour line openings the map drawing makes beside them.
#pragma once

#include "assets/art/art_pixels.h"

namespace tumbra::art {

// Fillet tile 15..18 (top-left, top-right, bottom-left, bottom-right corner) of variant set k.
TileShape FilletShape(int set, int tile);
// The same fillet with its outline, for the outlined (Contours) border style.
TileShape ContourFilletShape(int set, int tile);

}  // namespace tumbra::art
