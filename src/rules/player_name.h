// The characters a name the user types (a player's, a country's or a water body's) may not
// hold. A quote or a comma would split a line of the settings or map file, '$', '@' and '%'
// would end a network frame early, and a control character would break a line.
#pragma once

#include <algorithm>
#include <string_view>

namespace tumbra {

constexpr bool IsForbiddenNameChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return c == '"' || c == ',' || c == '$' || c == '%' || c == '@' || byte < 0x20 || byte == 0x7f;
}

constexpr bool HasForbiddenNameChar(std::string_view name) {
  return std::ranges::any_of(name, IsForbiddenNameChar);
}

}  // namespace tumbra
