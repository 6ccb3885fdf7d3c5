/*
 * Turns a hand-written personality file into numbers in a ParamSet. The lines are split into one
 * flat list of fields, and a field's place in that list, not its line or its name, picks the
 * parameter. Each field is then cut at "=" and the apostrophe and its leading number is read. Text
 * without a usable number counts as 0 rather than as an error; only an absent or unreadable file
 * makes the read fail.
 */
#include "ai/custom_personality.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "storage/text_fields.h"
#include "storage/text_file.h"

namespace tumbra {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// An optional sign, digits with an optional decimal point (at least one digit), an optional
// exponent; 0 when the text does not begin so.
double LeadingNumber(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  // The sign is taken off here and put back at the return, so the text given to from_chars begins
  // with a digit or a point.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const std::size_t start = i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  // Digits count on both sides of the point, so "5." and ".5" are numbers while a lone "." is not.
  if (digits == 0) return 0.0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    // j looks ahead and i follows only once a digit is found, so "3e" reads as 3 and "2e+3x" as
    // 2000.
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) ++j;
      i = j;
    }
  }
  std::string number(s.substr(start, i - start));
  // from_chars reads neither a leading "+" nor an exponent sign "+"; drop the latter.
  if (const auto e = number.find_first_of("eE");
      e != std::string::npos && e + 1 < number.size() && number[e + 1] == '+')
    number.erase(e + 1, 1);
  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || !std::isfinite(value)) return 0.0;
  return negative ? -value : value;
}

}  // namespace

double ParsePersonalityValue(std::string_view text) {
  if (text.find('=') == std::string_view::npos) return 0.0;
  const std::string value = ValueOf(text);
  // The views point into value, so it has to stay a named local until the number is read. For "x =
  // -1.5e2 'strong" the result is -150.
  std::string_view rest = value;
  if (const auto quote = rest.find('\''); quote != std::string_view::npos)
    rest = rest.substr(0, quote);
  return LeadingNumber(Trim(rest));
}

std::vector<std::string> PersonalityFields(const std::vector<std::string>& lines) {
  std::vector<std::string> fields;
  for (const std::string& line : lines) {
    std::string_view rest = line;
    // Each pass adds exactly one field, and a line ends when no comma follows. So "a,b," gives
    // three fields, the last one empty, and a stray comma shifts every later parameter by one.
    while (true) {
      while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
      std::string field;
      if (!rest.empty() && rest.front() == '"') {
        rest.remove_prefix(1);
        const auto close = rest.find('"');
        // Without a closing quote, close is npos and the field takes the rest of the line.
        field = std::string(rest.substr(0, close));
        rest = close == std::string_view::npos ? std::string_view{} : rest.substr(close + 1);
        // What follows the closing quote up to the next comma belongs to no field.
        const auto comma = rest.find(',');
        fields.push_back(field);
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
        continue;
      }
      const auto comma = rest.find(',');
      fields.emplace_back(Trim(rest.substr(0, comma)));
      if (comma == std::string_view::npos) break;
      rest = rest.substr(comma + 1);
    }
  }
  return fields;
}

bool ReadCustomPersonality(const std::string& path, ParamSet& params) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::vector<std::string> lines;
  if (ReadTextLines(path, lines)) return false;
  // A field that is present but holds no number still overwrites its parameter with 0.
  const std::vector<std::string> fields = PersonalityFields(lines);
  // Field 1 is the title.
  for (int k = 1; k <= kNumParams && k < static_cast<int>(fields.size()); ++k)
    params[k] = ParsePersonalityValue(fields[k]);
  return true;
}

}  // namespace tumbra
