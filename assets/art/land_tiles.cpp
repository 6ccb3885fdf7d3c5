#include "assets/art/art_pixels.h"
#include "assets/art/land_map_parts.h"
#include "assets/art/land_shapes.h"

namespace tumbra::art {
namespace {

// The coast line is a shade darker than the land, like an inked edge; the fillets are left flat
// because their curve borders another country, not the sea.
constexpr double kCoastShade = 0.78;

bool Opaque(const TileShape& s, int x, int y) {
  if (x < 0 || y < 0 || x >= kTile || y >= kTile) return true;  // beyond the edge: more land
  return s[y][x];
}

bool OnCoast(const TileShape& s, int x, int y) {
  return !Opaque(s, x + 1, y) || !Opaque(s, x - 1, y) || !Opaque(s, x, y + 1) ||
         !Opaque(s, x, y - 1);
}

void PutCountryTile(Surface& sheet, int col, int row, const TileShape& shape, Rgb fill,
                    bool shadeCoast) {
  const std::uint32_t flat = PackRgb(fill);
  const std::uint32_t coast = PackRgb(Shade(fill, kCoastShade));
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      std::uint32_t p = 0;
      if (shape[y][x]) p = shadeCoast && OnCoast(shape, x, y) ? coast : flat;
      sheet.SetPixel(col * kTile + x, row * kTile + y, p);
    }
  }
}

}  // namespace

void DrawCountryTiles(Surface& sheet) {
  const ColorTableType colors = DefaultColorTable();
  for (int set = 0; set < kVariantSets; ++set) {
    for (int tile = 0; tile < kTilesPerSet; ++tile) {
      const int col = set * kTilesPerSet + tile;
      const TileShape shape = CountryTileShape(set, tile);
      const bool fillet = tile >= kFilletTopLeft;
      for (int c = 1; c <= kNumColors; ++c)
        PutCountryTile(sheet, col, c - 1, shape, colors[c].fill, !fillet);
      PutMaskTile(sheet, col, kMaskRow, shape);
      if (fillet) PutMaskTile(sheet, col, kContourRow, ContourFilletShape(set, tile));
    }
  }
}

}  // namespace tumbra::art
