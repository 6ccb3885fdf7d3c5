#include <array>
#include <string_view>

#include "assets/art/art.h"
#include "assets/art/art_pixels.h"

namespace tumbra {
namespace {

using art::Ink;

constexpr int kSheetWidth = 70, kSheetHeight = 105;
constexpr int kShapePitch = 7;
constexpr int kMaskY = 91;
constexpr int kColorRows = 13;
// Row 0 is the water of a click splash.
constexpr Rgb kSplashBlue{64, 128, 255};

// Ten shapes, each 7 x 7 (the small blobs 1..4 use only the top-left 5 x 5). Letters: l light,
// m the colour itself, d dark, w white; the light side is up and to the left, so a shower of
// them reads as lit chunks rather than flat confetti.
using Picture = std::array<std::string_view, 7>;
constexpr std::array<Picture, 10> kShapes{{
    {".....", "..l..", ".lmd.", "..d..", ".....", "", ""},
    {".....", ".lm..", ".lmd.", "..dd.", ".....", "", ""},
    {".ll..", "llmm.", "lmmmd", ".mmdd", "..dd.", "", ""},
    {".llm.", "llmmm", "lmmmd", "mmmdd", ".mdd.", "", ""},
    // A falling flame: white-hot where it leads, its tail streaming up.
    {"...l...", "..lm...", "..lmd..", ".lmlmd.", ".lwwmd.", ".lwwmd.", "..mdd.."},
    // A rising cone, point first.
    {"...l...", "...l...", "..lmd..", "..lmd..", ".lmmdd.", ".lmmdd.", "lmmmddd"},
    {"...l...", "..lwm..", "lllwmmd", ".lmwmd.", "..lmd..", ".lm.md.", ".d...d."},
    {".......", ".wwwll.", ".wllll.", ".wllll.", ".llllm.", ".llmmm.", "......."},
    {"...l...", "...w...", "...w...", "lwwwwwl", "...w...", "...w...", "...l..."},
    {".......", ".......", "..lmm..", "..mmd..", "..mdd..", ".......", "......."},
}};

// Shadows, dithered: dark dots on every other pixel, so the map shows through a shadow and a
// big explosion does not blot it out. The two pictures and their masks share rows (colour
// of the small one at 97, of the large one at 98, masks at 100 and 101) and both start at x = 0,
// so each overlapping row must read right for both. The small shadow's two lower rows are the
// large one's two upper rows. Row 100 is the large shadow's last colour row and the small one's
// first mask row: a clear mask there would turn the large shadow's row white, so the small
// shadow's top row is opaque, and the large shadow's last row can only show black. Both read as
// a half-ellipse, wide at the top and narrowing below.
constexpr Rgb kShadowGrey{48, 48, 48};

void DrawShadows(Surface& s) {
  const Ink inks[] = {{'#', PackRgb(kShadowGrey)}, {'k', 0}};
  art::PutPicture(s, 0, 97, 0, 100, {"#####", "#.#.#", ".#.#."}, inks);
  // Last, so that row 100 holds the large shadow's colour: black, which is also the small
  // shadow's opaque mask row.
  art::PutPicture(s, 0, 98, 0, 101, {"#.#.#.#", ".#.#.#.", "..k.k.."}, inks);
}

}  // namespace

Surface MakeBallSheet() {
  Surface sheet(kSheetWidth, kSheetHeight);
  const ColorTableType colors = DefaultColorTable();
  for (int shape = 0; shape < 10; ++shape) {
    const int x = shape * kShapePitch;
    for (int row = 0; row < kColorRows; ++row) {
      const Rgb base = row == 0 ? kSplashBlue : colors[row].fill;
      const Ink inks[] = {{'l', PackRgb(art::Shade(base, 1.45))},
                          {'m', PackRgb(base)},
                          {'d', PackRgb(art::Shade(base, 0.6))},
                          {'w', PackRgb(kWhite)}};
      const Picture& p = kShapes[shape];
      const int size = p[5].empty() ? 5 : 7;
      const int y = row * kShapePitch;
      // Every row draws the mask too; it is the same for all of them.
      for (int j = 0; j < size; ++j) {
        art::PutPicture(sheet, x, y + j, x, kMaskY + j, {p[j]}, inks);
      }
    }
  }
  DrawShadows(sheet);
  return sheet;
}

}  // namespace tumbra
