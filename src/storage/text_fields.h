// The line and field routines every text file and network message is read with: an entry is
// "key=value", a value may hold comma- or "@"-separated fields, and numbers are read leniently.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumbra {

// The text before the first "="; empty when the line has none.
std::string KeyOf(std::string_view line);
// The text after the first "="; empty when the line has none.
std::string ValueOf(std::string_view line);

// The n-th comma-separated field, counted from 1. With fewer than n fields the last one is
// returned, so field 4 of "a,b" is "b"; a text without a comma is its own field 1. An n below
// 1 reads as 1.
std::string GetField(std::string_view text, int n);
// The same with "@" as the separator.
std::string GetAtField(std::string_view text, int n);

// Reads the leading decimal number of a text the way hand-edited files need: leading blanks
// skipped, an optional sign, digits and an optional "." fraction; anything after that is
// ignored and a text without a number reads as 0. The number is rounded to the nearest
// integer, halves to the even neighbour, decided on the decimal digits themselves (so no
// binary fraction ever tips "2.5" or "2.5000001" the wrong way). Returns nothing when the
// rounded number does not fit in a signed 16-bit value.
std::optional<std::int16_t> ReadNumber16(std::string_view text);
// The same for the 32-bit values of the map file (grid cells, scores).
std::optional<std::int32_t> ReadNumber32(std::string_view text);

}  // namespace tumbra
