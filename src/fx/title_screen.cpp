/*
 * Floods the map with sea, stamps the title picture over its middle, then gives colours and random
 * types to the regions that the letters and emblem sectors form. All randomness comes from the
 * display generator.
 */
#include "fx/title_screen.h"

#include <algorithm>

#include "base/random.h"
#include "fx/game_scene.h"
#include "fx/title_picture.h"

namespace tumbra {

namespace {

constexpr std::int32_t kTitleSea = 1337;
// The highest number CellOf gives a letter; a new letter needs a higher count and its own colour
// below.
constexpr int kRegions = 4;

std::int32_t CellOf(char ch) {
  switch (ch) {
    case 'X': return 1;
    case 'A': return 2;
    case 'B': return 3;
    case 'C': return 4;
    default: return kTitleSea;
  }
}

}  // namespace

void SetupTitleScreen(GameScene& g) {
  Map& map = *g.map;
  Random& rng = g.viewRng;
  const int W = map.Xsize(), H = map.Ysize();
  for (int x = 1; x <= W; ++x) {
    for (int y = 1; y <= H; ++y) {
      map.SetCell(x, y, kTitleSea);
      map.SetCellVariation(x, y, static_cast<float>(rng.Draw()));
    }
  }

  const std::span<const std::string_view> picture = TitlePicture(g.state.Settings.Resolution);
  const int R = static_cast<int>(picture.size());
  const int C = R == 0 ? 0 : static_cast<int>(picture[0].size());
  for (int i = 1; i <= R; ++i) {
    for (int j = 1; j <= C; ++j) {
      // Halves are whole numbers: W = 100 and C = 64 put j = 1 at column 19 and j = 64 at 82.
      const int x = std::clamp(W / 2 - C / 2 + j, 1, W);
      const int y = std::clamp(H / 2 - R / 2 + i, 1, H);
      map.SetCell(x, y, CellOf(picture[i - 1][j - 1]));
    }
  }

  map.ResizeRegionTables(kRegions);
  map.CountryColor(1) = g.state.Settings.UnoccupiedColor;
  map.CountryColor(2) = 1;
  map.CountryColor(3) = 3;
  map.CountryColor(4) = 5;
  for (int k = 1; k <= kRegions; ++k) {
    const int a = rng.Draw() < 0.5 ? 1 : 0;
    const int b = rng.Draw() < 0.2 ? 1 : 0;
    // 0, -1, -2 or -3: read as bits, a port when a is set and the HQ pattern when a xor b.
    map.SetCountryType(k, 0 - a - 2 * b);
  }
}

}  // namespace tumbra
