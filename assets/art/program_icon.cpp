#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/art/art.h"
#include "assets/art/art_pixels.h"

namespace tumbra {
namespace {

constexpr Rgb kSeaLight{48, 96, 255}, kSeaDeep{0, 0, 176};
constexpr Rgb kSectors[3] = {{204, 51, 255}, {255, 255, 51}, {204, 51, 0}};
constexpr Rgb kRim{24, 16, 48};

// The colour at a point of the unit square: a three-sector disc on a sea that darkens toward
// the bottom right.
Rgb IconColor(double u, double v) {
  const double cx = u - 0.5, cy = v - 0.5;
  const double r = std::hypot(cx, cy);
  constexpr double kDisc = 0.36, kRimWidth = 0.035;
  if (r <= kDisc) {
    if (r > kDisc - kRimWidth) return kRim;
    // Sectors start at the top and run clockwise; thin dark spokes part them.
    double a = std::atan2(cx, -cy);
    if (a < 0) a += 2 * std::numbers::pi;
    const double third = 2 * std::numbers::pi / 3;
    const int sector = std::min(2, static_cast<int>(a / third));
    const double toSpoke = std::min(a - sector * third, (sector + 1) * third - a) * r;
    if (toSpoke < kRimWidth / 2) return kRim;
    // A soft light from the top left.
    const double light = 1.0 + 0.2 * std::max(0.0, -(cx + cy) / kDisc);
    return art::Shade(kSectors[sector], light);
  }
  return art::Mix(kSeaLight, kSeaDeep, std::clamp((u + v) / 2, 0.0, 1.0));
}

}  // namespace

Surface MakeProgramIcon(int size) {
  size = std::clamp(size, 1, 1024);
  return art::SampleSquare(size, IconColor);
}

}  // namespace tumbra
