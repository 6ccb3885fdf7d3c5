// What the Rename dialog opens with once the checks on a click of the country name passed.
#pragma once

#include <cstdint>
#include <string>

#include "base/colors.h"

namespace tumbra {

struct RenameDialogModel {
  // The country (1..N) or the water code (1001 and up) being renamed.
  std::int32_t target = 0;
  std::string oldName;
  Rgb oldBack = kWindowBackground;
  Rgb oldFore = kBlack;
  std::string newName;
};

}  // namespace tumbra
