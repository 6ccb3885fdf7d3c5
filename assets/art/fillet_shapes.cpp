#include "assets/art/fillet_shapes.h"

#include <algorithm>

namespace tumbra::art {
namespace {

constexpr int kSets = 4;

// With contour lines the map drawing puts a fillet down with its outline, then reopens the
// neighbour's line beside it for min(3 + the neighbour's set, 5 - the fillet cell's set) pixels
// from the corner. Every pair of sets meets somewhere on a map, so the fillets are sized for all
// of them: no line is left under a fillet (a black stub), the outline closes the widest opening,
// and an opening into a cell stops short of the outline of that cell's own fillet at the other
// end of the same edge.
int Opening(int filletSet, int openedSet) { return std::min(3 + openedSet, 5 - filletSet); }

int NarrowestOpeningBeside(int set) {
  int n = kTile;
  for (int other = 0; other < kSets; ++other) n = std::min(n, Opening(set, other));
  return n;
}
int WidestOpeningBeside(int set) {
  int n = 0;
  for (int other = 0; other < kSets; ++other) n = std::max(n, Opening(set, other));
  return n;
}
int WidestOpeningInto(int set) {
  int n = 0;
  for (int other = 0; other < kSets; ++other) n = std::max(n, Opening(other, set));
  return n;
}

// Pixels the fillet covers along each edge from its corner.
int FilletWidth(int set) {
  return std::min(NarrowestOpeningBeside(set), kTile - 1 - WidestOpeningInto(set));
}
// Pixels its outline covers along each edge: one past the fillet, or as far as any opening.
int OutlineReach(int set) { return std::max(FilletWidth(set) + 1, WidestOpeningBeside(set)); }

// The corner of tile 15..18 cut off on the diagonal, `width` pixels along each edge, with the
// runs along the two edges lengthened to `edgeRun` pixels. A straight cut rather than a
// quarter-round: where a cell gets fillets in two corners of one side (the tip of a spit of
// land), round ones leave their outlines side by side as a black stalk between them.
TileShape CornerCut(int tile, int width, int edgeRun) {
  const bool right = tile == 16 || tile == 18;
  const bool bottom = tile == 17 || tile == 18;
  TileShape shape{};
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      // Pixels from the corner along each edge.
      const int i = right ? kTile - 1 - x : x;
      const int j = bottom ? kTile - 1 - y : y;
      shape[y][x] = i + j < width || (j == 0 && i < edgeRun) || (i == 0 && j < edgeRun);
    }
  }
  return shape;
}

}  // namespace

TileShape FilletShape(int set, int tile) {
  set = std::clamp(set, 0, kSets - 1);
  const int width = FilletWidth(set);
  return CornerCut(std::clamp(tile, 15, 18), width, width);
}

TileShape ContourFilletShape(int set, int tile) {
  set = std::clamp(set, 0, kSets - 1);
  return CornerCut(std::clamp(tile, 15, 18), FilletWidth(set) + 1, OutlineReach(set));
}

}  // namespace tumbra::art
