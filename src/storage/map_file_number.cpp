#include "storage/map_file_number.h"

#include <cstddef>

namespace tumbra {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::int32_t> ReadNumber32(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  // Saturates well above the 32-bit range, so a long run of digits cannot wrap.
  constexpr std::int64_t kSaturated = 100'000'000'000LL;
  std::int64_t magnitude = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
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
        roundUp = moreThanHalf || magnitude % 2 == 1;
      }
      if (roundUp) ++magnitude;
    }
  }

  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace tumbra
