// The picture beside the Terraform sliders: a world made with the values the dialog shows, so a
// player sees what the sliders do before any game starts. It has a generator of its own, so
// opening the dialog and moving the sliders never changes the game's draws.
#pragma once

#include <cstdint>

#include "base/random.h"
#include "fx/surface.h"

namespace tumbra {

struct GameState;
struct NameTables;
struct TerraformDialog;

// The picture is at most this wide: each map cell takes as many whole pixels as fit, so the
// smaller resolutions are drawn with larger cells.
constexpr int kPreviewMaxWidth = 260;

struct TerraformPreview {
  Random rng;
  // The world shown: the same seed and the same values make the same picture.
  std::uint64_t seed = 0;
  Surface picture;
};

// A preview whose generator starts from `seed` (the window passes the clock; tests a number).
TerraformPreview OpenTerraformPreview(std::uint64_t seed);

// Makes the world for the dialog's current values and draws it. The players and every option
// the dialog does not show come from `s`.
void DrawTerraformPreview(TerraformPreview& p, const TerraformDialog& d, const GameState& s,
                          const NameTables& names);

// "Another": the next world from the preview's generator (draw the picture again after it).
void AnotherTerraformPreview(TerraformPreview& p);

}  // namespace tumbra
