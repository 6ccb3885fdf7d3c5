#include "fx/world_preview.h"

#include <algorithm>
#include <cstdint>

#include "base/limits.h"
#include "map/map.h"

namespace tumbra {

namespace {

// Five earth tones; neighbours usually differ because the tone follows the country number.
constexpr Rgb kLandTones[] = {
    {150, 178, 104}, {176, 186, 118}, {134, 164, 96}, {190, 176, 122}, {162, 190, 128}};

Rgb CellColor(std::int32_t v) {
  if (IsWaterValue(v)) return kPreviewWater;
  return kLandTones[static_cast<std::size_t>(v) % std::size(kLandTones)];
}

// The line drawn on this cell's edge towards a cell holding `other`, or none when both hold the
// same country or water.
bool EdgeColor(std::int32_t v, std::int32_t other, Rgb& line) {
  if (v == other) return false;
  const bool water = IsWaterValue(v);
  const bool otherWater = IsWaterValue(other);
  if (water && otherWater) return false;  // seas and lakes meeting read as one water
  line = water ? kPreviewWaterEdge : otherWater ? kPreviewCoast : kPreviewBorder;
  return true;
}

}  // namespace

Surface DrawWorldPreview(const Map& map, int cellPixels) {
  const int n = std::max(1, cellPixels);
  Surface out(map.Xsize() * n, map.Ysize() * n);
  for (int y = 1; y <= map.Ysize(); ++y) {
    for (int x = 1; x <= map.Xsize(); ++x) {
      const std::int32_t v = map.Cell(x, y);
      const std::uint32_t fill = PackRgb(CellColor(v));
      const int left = (x - 1) * n;
      const int top = (y - 1) * n;
      for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px) out.SetPixel(left + px, top + py, fill);
      // Lines on the right and bottom edges only, so each boundary is drawn once; with one
      // pixel per cell the boundary takes the whole cell.
      Rgb line;
      if (x < map.Xsize() && EdgeColor(v, map.Cell(x + 1, y), line))
        for (int py = 0; py < n; ++py) out.SetPixel(left + n - 1, top + py, PackRgb(line));
      if (y < map.Ysize() && EdgeColor(v, map.Cell(x, y + 1), line))
        for (int px = 0; px < n; ++px) out.SetPixel(left + px, top + n - 1, PackRgb(line));
    }
  }
  return out;
}

}  // namespace tumbra
