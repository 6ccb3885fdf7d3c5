// A frame of option buttons that stands for one setting, as the settings dialogs show it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/settings_table.h"

namespace tumbra {

struct OptionButton {
  std::int16_t value = 0;  // the setting's value this button stands for
  std::string caption;
  bool enabled = false;
};

struct OptionGroup {
  std::string caption;
  std::int16_t GameSettings::*setting = nullptr;
  std::vector<OptionButton> buttons;
  // The value of the selected button.
  std::int16_t selected = 0;

  const OptionButton* Button(std::int16_t value) const {
    for (const OptionButton& b : buttons)
      if (b.value == value) return &b;
    return nullptr;
  }
};

}  // namespace tumbra
