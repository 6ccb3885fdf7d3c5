/*
 * Builds the rename model from the map, limits the typed name and writes an accepted one back. The
 * model carries the place's code, not a reference, so OK looks the place up again in the map in
 * force at that moment.
 */
#include "app/rename_dialog.h"

#include "app/game.h"
#include "app/label_colors.h"
#include "app/name_characters.h"
#include "base/program_info.h"
#include "rules/player_name.h"

namespace tumbra {

RenameDialogModel OpenRenameDialog(const GameState& s, const Map& map, std::int32_t place) {
  RenameDialogModel d;
  d.target = place;
  if (map.HoldsCountry(place)) {
    d.oldName = map.CountryName(place);
    const LabelColors colors = ColorIndexColors(s, map.CountryColor(place));
    d.oldBack = colors.back;
    d.oldFore = colors.fore;
  } else if (map.HoldsWater(place)) {
    // A water name's index is its code less kWaterCodeBase; the colours keep the model's defaults.
    d.oldName = map.WaterName(place - kWaterCodeBase);
  }
  return d;
}

void TypeNewName(RenameDialogModel& d, std::string_view text) {
  d.newName = text.substr(0, kMaxPlaceNameLength);
}

bool PressRenameOk(const RenameDialogModel& d, Game& g) {
  if (d.newName.empty()) return false;
  if (HasForbiddenNameChar(d.newName)) {
    g.platform.ShowMessage(
        "The new name contains invalid characters.  " + ForbiddenNameCharactersSentence(),
        kProgramName, MessageButtons::Ok, MessageIcon::None);
    return false;
  }
  Map& map = *g.map;
  if (map.HoldsCountry(d.target))
    map.CountryName(d.target) = d.newName;
  else if (map.HoldsWater(d.target))
    map.WaterName(d.target - kWaterCodeBase) = d.newName;
  else
    return true;  // the place is gone with its map: nothing to rename
  g.window.country.Label(CountryLabel::CntryName).text = d.newName;
  g.window.Touch();
  // Reached only once the map has taken the name, so a vanished place is not announced.
  if (g.state.NetRole != kNetNone) g.show->AnnounceRename(d.target, d.newName);
  return true;
}

}  // namespace tumbra
