#include <array>
#include <string_view>

#include "assets/art/art.h"
#include "assets/art/art_pixels.h"

namespace tumbra {
namespace {

using art::Ink;

constexpr int kFrames = 5;
constexpr int kShapes = 10;

// Each sprite is one 5-pixel row per frame. Crests rise from a faint fleck to a white cap and
// sink back; the eight differ in length and where along the row they break. The two splashes
// burst white in the middle and spread into a fading ring.
// Letters: f faint, b pale blue, p paler, w white.
constexpr std::array<std::array<std::string_view, kFrames>, kShapes> kWaves{{
    {"..f..", ".fbf.", ".bpwb", "..bpf", "...f."},
    {".f...", "fbf..", "bpwb.", ".bpf.", "..f.."},
    {"..f..", ".fbb.", "fbwpf", ".fpb.", "..f.."},
    {"...f.", "..fbf", ".bwpb", "fpb..", "f...."},
    {"..ff.", ".fbbf", "bpwwp", ".bppb", "..ff."},
    {".f...", ".bf..", ".pwb.", "..pb.", "...f."},
    {"....f", "...fb", "..bwp", ".fpb.", ".f..."},
    {".ff..", "fbbf.", "fpwpf", ".bpb.", ".f.f."},
    {"..w..", ".wpw.", "w.p.w", "p...p", "f...f"},
    {"..p..", ".pwp.", "pw.wp", "w...w", "b...b"},
}};

constexpr Ink kInks[] = {
    {'f', 0x5050FF}, {'b', 0x8080FF}, {'p', 0xC0C0FF}, {'w', 0xFFFFFF}};

}  // namespace

Surface MakeWaveSheet() {
  Surface sheet(kFrames * 5, kShapes * 2);
  for (int s = 0; s < kShapes; ++s)
    for (int f = 0; f < kFrames; ++f)
      art::PutPicture(sheet, 5 * f, 2 * s, 5 * f, 2 * s + 1, {kWaves[s][f]}, kInks);
  return sheet;
}

}  // namespace tumbra
