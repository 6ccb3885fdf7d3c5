// The Rename dialog without its window: what it opens with for a country or a body of water,
// what the new-name box takes, and what OK checks and stores. Whether the player may rename the
// place at all is settled by the click on the country name before the dialog opens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/colors.h"
#include "map/map.h"
#include "rules/game_state.h"

namespace tumbra {

struct Game;

// The new-name box takes no more characters than this.
constexpr std::size_t kMaxPlaceNameLength = 20;

struct RenameDialogModel {
  std::string caption = "Rename";
  std::string oldNameCaption = "Old Name:";
  std::string newNameCaption = "New Name:";
  std::string okCaption = "OK";
  std::string cancelCaption = "Cancel";
  // The country (1..N) or the water code (1001 and up) being renamed.
  std::int32_t target = 0;
  std::string oldName;
  Rgb oldBack = kWindowBackground;
  Rgb oldFore = kBlack;
  std::string newName;
};

// The dialog for a country, shown on its fill colour, or for a water code, shown on the
// dialog's own background; the new-name box starts empty.
RenameDialogModel OpenRenameDialog(const GameState& s, const Map& map, std::int32_t place);

// The user types into the new-name box; it keeps the first kMaxPlaceNameLength characters.
void TypeNewName(RenameDialogModel& d, std::string_view text);

// OK, also pressed by Enter. An empty box does nothing. A name holding a character that would
// break a file line or a network frame is refused with a message box. Otherwise the place
// takes the name, the country panel shows it, a network game tells the other copies, and the
// dialog closes (true).
bool PressRenameOk(const RenameDialogModel& d, Game& g);

}  // namespace tumbra
