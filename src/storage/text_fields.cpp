/*
 * Splits "key=value" lines and separated fields, and turns text into whole numbers. Bad input
 * never throws here: a missing "=" gives an empty string, a missing field the last one, and only a
 * number out of range gives an empty optional, which callers must test before use.
 */
#include "storage/text_fields.h"

#include <cstddef>

namespace tumbra {

namespace {

std::string FieldOf(std::string_view text, int n, char separator) {
  // For field 2 of "a,b,c" start moves to 2 and end is 4, giving "b". Two separators in a row
  // enclose an empty field.
  std::size_t start = 0;
  for (int field = 1; field < n; ++field) {
    const std::size_t next = text.find(separator, start);
    if (next == std::string_view::npos) break;  // fewer than n fields: keep the last
    start = next + 1;
  }
  const std::size_t end = text.find(separator, start);
  return std::string(text.substr(start, end == std::string_view::npos ? text.size() - start
                                                                      : end - start));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string KeyOf(std::string_view line) {
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string() : std::string(line.substr(0, eq));
}

std::string ValueOf(std::string_view line) {
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string() : std::string(line.substr(eq + 1));
}

std::string GetField(std::string_view text, int n) { return FieldOf(text, n, ','); }

std::string GetAtField(std::string_view text, int n) { return FieldOf(text, n, '@'); }

std::optional<std::int32_t> ReadNumber32(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  // The magnitude saturates well above the 32-bit range, so a long run of digits cannot wrap.
  constexpr std::int64_t kSaturated = 100'000'000'000LL;
  std::int64_t magnitude = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    // Further digits are still consumed once saturated, so the loop ends at the "." or the end of
    // the number.
    if (magnitude < kSaturated) magnitude = magnitude * 10 + (text[i] - '0');
  }

  if (i < text.size() && text[i] == '.') {
    ++i;
    const std::size_t first = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    const std::string_view fraction = text.substr(first, i - first);
    if (!fraction.empty()) {
      const char lead = fraction[0];
      bool roundUp = lead > '5';
      if (lead == '5') {
        // Exactly a half only when every later digit is 0; then the even neighbour wins.
        const bool moreThanHalf = fraction.find_first_not_of('0', 1) != std::string_view::npos;
        // "2.5" stays 2, "3.5" gives 4 and "2.51" gives 3. The sign comes later, so "-2.5" gives
        // -2.
        roundUp = moreThanHalf || magnitude % 2 == 1;
      }
      if (roundUp) ++magnitude;
    }
  }

  const std::int64_t value = negative ? -magnitude : magnitude;
  // Tested after rounding: "2147483647.5" becomes 2147483648 and is refused.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int16_t> ReadNumber16(std::string_view text) {
  const std::optional<std::int32_t> value = ReadNumber32(text);
  if (!value || *value < INT16_MIN || *value > INT16_MAX) return std::nullopt;
  return static_cast<std::int16_t>(*value);
}

}  // namespace tumbra
