// What a group of option buttons shows, as lists a test can compare in one line.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "app/option_group.h"

namespace tumbra {

// One entry per button, in the group's order.
template <typename Field>
auto ButtonFields(const OptionGroup& g, Field field) {
  std::vector<std::remove_cvref_t<decltype(OptionButton{}.*field)>> out;
  for (const OptionButton& b : g.buttons) out.push_back(b.*field);
  return out;
}

inline std::vector<std::string> Captions(const OptionGroup& g) {
  return ButtonFields(g, &OptionButton::caption);
}
inline std::vector<int> Values(const OptionGroup& g) {
  const auto values = ButtonFields(g, &OptionButton::value);
  return {values.begin(), values.end()};
}
inline std::vector<bool> EnabledButtons(const OptionGroup& g) {
  return ButtonFields(g, &OptionButton::enabled);
}

}  // namespace tumbra
