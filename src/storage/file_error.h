// The one message every file operation shows when it fails.
#pragma once

#include <string>

#include "rules/game_core.h"

namespace tumbra {

// Shows "A file error occurred.  Please Email <support> with this code:", a line break, then
// tag, number, " - " and description, in an OK box with the critical icon. The tag names the
// operation, e.g. "ReadINI - ".
void ShowFileError(GameCore& g, const std::string& tag, int errorNumber,
                   const std::string& description);

}  // namespace tumbra
