/*
 * Makes a small world from the dialog's values and keeps its picture. Opening seeds the preview's
 * generator and draws the first world seed from it; drawing then starts a separate generator from
 * that stored seed, so moving a slider reshapes the same world instead of jumping to another.
 */
#include "app/terraform_preview.h"

#include <algorithm>

#include "app/layout.h"
#include "app/settings_collect.h"
#include "app/terraform_dialog.h"
#include "fx/world_preview.h"
#include "map/create_map.h"
#include "map/map.h"
#include "rules/game_state.h"

namespace tumbra {

TerraformPreview OpenTerraformPreview(std::uint64_t seed) {
  TerraformPreview p;
  p.rng.Seed(seed);
  AnotherTerraformPreview(p);
  return p;
}

void AnotherTerraformPreview(TerraformPreview& p) { p.seed = p.rng.Next(); }

void DrawTerraformPreview(TerraformPreview& p, const TerraformDialog& d, const GameState& s,
                          const NameTables& names) {
  // The dialog's values go into a copy, so the game's own settings stay untouched.
  GameSettings settings = s.Settings;
  StoreTerraformValues(d, settings);
  int players = 0;
  for (int slot = 1; slot <= kNumSlots; ++slot)
    if (s.Players[slot].PlayerKind > 0) ++players;
  const ResolutionSize size = SizeForResolution(settings.Resolution);
  Map map;
  map.SetDimensions(size.cellsX, size.cellsY);
  const MapArguments args = MapArgumentsFor(settings, size.cellsX, size.cellsY, players);
  // A world of its own: the seed starts a generator used for this picture only.
  Random rng(p.seed);
  CreateMap(map, args, settings.CountrySize, settings.Islands, rng, names, MapMakingHooks{});
  // Whole-number division: a map 100 cells wide gets 260 / 100 = 2 pixels a cell. The lower bound
  // of 1 keeps wider maps from getting zero.
  p.picture = DrawWorldPreview(map, std::max(1, kPreviewMaxWidth / size.cellsX));
}

}  // namespace tumbra
