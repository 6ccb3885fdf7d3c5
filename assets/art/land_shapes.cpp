#include "assets/art/land_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tumbra::art {
namespace {

// How one variant set draws its coasts. The coast sits `kEndInset` pixels in from every water
// side at the cell corners, so neighbouring cells of any set meet without a step; between the
// corners some sides curve inward, and the corners round more or less: that is what makes the
// sets look hand-drawn.
struct CoastStyle {
  double radius;        // rounding of a corner between two water sides
  // Right, left, below, above: how far the coast bites in between the corners. Just under a
  // pixel, so a side curves in by one pixel over its middle and never shows a one-pixel tooth;
  // it never bulges, so the edge row on a water side always stays water.
  double bow[4];
};

constexpr double kEndInset = 1.25;

constexpr CoastStyle kStyles[kVariantSets] = {
    {3.6, {0.0, 0.0, 0.0, 0.0}},
    {4.6, {0.0, -0.95, -0.95, 0.0}},
    {3.0, {-0.95, 0.0, 0.0, -0.95}},
    {4.0, {-0.95, -0.95, 0.0, 0.0}},
};

// Distance of the coast from the cell edge on `side` at position t (0..1) along that edge.
double Inset(const CoastStyle& s, int side, double t) {
  return kEndInset - s.bow[side] * std::sin(std::numbers::pi * t);
}

bool IsLand(const CoastStyle& s, int mask, double px, double py) {
  // Depth of the point inland from each water side (right, left, below, above).
  const bool water[4] = {(mask & kWaterRight) != 0, (mask & kWaterLeft) != 0,
                         (mask & kWaterBelow) != 0, (mask & kWaterAbove) != 0};
  const double depth[4] = {kTile - px - Inset(s, 0, py / kTile), px - Inset(s, 1, py / kTile),
                           kTile - py - Inset(s, 2, px / kTile), py - Inset(s, 3, px / kTile)};
  for (int side = 0; side < 4; ++side)
    if (water[side] && depth[side] <= 0) return false;

  // A narrow band (water on opposite sides) rounds with half its width, never more, so the
  // ends of a band are round caps and not pointed arches.
  const double half = (kTile - 2 * kEndInset) / 2;
  const bool bandAcross = water[0] && water[1];
  const bool bandDown = water[2] && water[3];
  const double radius = (bandAcross || bandDown) ? std::min(s.radius, half) : s.radius;
  for (int h = 0; h < 2; ++h) {
    for (int v = 2; v < 4; ++v) {
      if (!water[h] || !water[v]) continue;
      const double a = radius - depth[h], b = radius - depth[v];
      if (a > 0 && b > 0 && a * a + b * b > radius * radius) return false;
    }
  }
  return true;
}

}  // namespace

TileShape CountryTileShape(int set, int tile) {
  const CoastStyle& s = kStyles[std::clamp(set, 0, kVariantSets - 1)];
  if (tile >= kFilletTopLeft) return FilletShape(set, tile);
  TileShape shape{};
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) shape[y][x] = IsLand(s, tile, x + 0.5, y + 0.5);
  return shape;
}

}  // namespace tumbra::art
