#include "assets/art/art.h"
#include "assets/art/land_map_parts.h"

namespace tumbra {

Surface MakeLandMapSheet() {
  Surface sheet(608, 128);
  // Marks first: they lay the clear mask row that digits and piers then draw into.
  art::DrawLandMarks(sheet);
  art::DrawCountryTiles(sheet);
  art::DrawDigits(sheet);
  art::DrawPiers(sheet);
  art::DrawPlayerIcons(sheet);
  return sheet;
}

}  // namespace tumbra
