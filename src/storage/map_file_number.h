// The lenient number reader of the settings file, for the 32-bit values of the map file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tumbra {

// Leading blanks skipped, an optional sign, digits and an optional "." fraction, rounded to the
// nearest integer with halves to the even neighbour; a text without a number reads as 0.
// Returns nothing when the rounded number does not fit in a signed 32-bit value.
std::optional<std::int32_t> ReadNumber32(std::string_view text);

}  // namespace tumbra
