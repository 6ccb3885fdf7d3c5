#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/art/art.h"
#include "assets/art/art_pixels.h"

namespace tumbra {
namespace {

constexpr Rgb kFilled{40, 72, 176}, kEmpty{255, 255, 255}, kRim{24, 24, 40};

// The colour at a point of the unit square: a disc whose first `quarters` quarters, clockwise
// from the top, are filled, on the window's background.
Rgb FractionColor(double u, double v, int quarters) {
  const double cx = u - 0.5, cy = v - 0.5;
  const double r = std::hypot(cx, cy);
  constexpr double kDisc = 0.46, kRimWidth = 0.08;
  if (r > kDisc) return kWindowBackground;
  if (r > kDisc - kRimWidth) return kRim;
  double a = std::atan2(cx, -cy);
  if (a < 0) a += 2 * std::numbers::pi;
  const bool filled = a < quarters * std::numbers::pi / 2;
  // A slight light from the top left gives the disc some body.
  const double light = 1.0 + 0.25 * std::max(0.0, -(cx + cy) / kDisc);
  return art::Shade(filled ? kFilled : kEmpty, filled ? light : 1.0);
}

}  // namespace

Surface MakeFractionPicture(int quarters, int size) {
  quarters = std::clamp(quarters, 1, 4);
  size = std::clamp(size, 1, 256);
  return art::SampleSquare(size,
                           [quarters](double u, double v) { return FractionColor(u, v, quarters); });
}

}  // namespace tumbra
