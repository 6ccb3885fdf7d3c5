/*
 * Writes each country's four values as one "@"-joined field and reads them back. Reading is all or
 * nothing: ReadCountryFields passes each field to ReadCountryField, which leaves the splitting and
 * number checks to ReadAtNumbers, and one bad number rejects the whole message. StoreCountries
 * writes values as given, so the checks must come first.
 */
#include "net/country_fields.h"

#include "base/colors.h"
#include "rules/game_state.h"

namespace tumbra {

std::string CountryField(const Map& map, int c) {
  return std::to_string(map.CountryColor(c)) + "@" + std::to_string(map.CountryType(c)) + "@" +
         std::to_string(map.Owner(c)) + "@" + std::to_string(map.TroopCount(c));
}

std::string CountryFields(const Map& map) {
  std::string text;
  // The comma leads each field, so the result can be appended straight to a keyword.
  for (int c = 1; c <= map.NumberOfCountries(); ++c) text += "," + CountryField(map, c);
  return text;
}

std::optional<std::vector<std::int32_t>> ReadAtNumbers(const std::string& text, int count,
                                                       std::int32_t lo, std::int32_t hi) {
  std::vector<std::int32_t> numbers;
  std::size_t start = 0;
  for (int i = 0; i < count; ++i) {
    const std::size_t at = text.find('@', start);
    const bool last = i == count - 1;
    // Every number but the last needs an "@" after it and the last must have none, so for a count
    // of 4 both "1@2@3" and "1@2@3@4@5" are refused.
    if (last != (at == std::string::npos)) return std::nullopt;
    NetMessage one;
    one.fields = {text.substr(start, last ? std::string::npos : at - start)};
    const std::optional<std::int32_t> n = one.NumberField(1, lo, hi);
    if (!n) return std::nullopt;
    numbers.push_back(*n);
    start = at + 1;
  }
  return numbers;
}

std::optional<CountryValues> ReadCountryField(const std::string& text) {
  const auto n = ReadAtNumbers(text, 4, 0, 999);
  if (!n) return std::nullopt;
  const CountryValues v{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
  // The shared limit of 999 is the final one only for troops; the other three get their own here.
  if (v.colour > kNumColors || v.type > 3 || v.owner > kNumSlots) return std::nullopt;
  return v;
}

std::optional<std::vector<CountryValues>> ReadCountryFields(const NetMessage& message,
                                                            int countries) {
  if (message.FieldCount() != countries + 1) return std::nullopt;
  std::vector<CountryValues> read;
  for (int c = 1; c <= countries; ++c) {
    const std::optional<CountryValues> v = ReadCountryField(message.Field(c + 1));
    if (!v) return std::nullopt;
    read.push_back(*v);
  }
  return read;
}

void StoreCountries(Map& map, const std::vector<CountryValues>& values) {
  for (int c = 1; c <= map.NumberOfCountries() && c <= static_cast<int>(values.size()); ++c) {
    const CountryValues& v = values[static_cast<std::size_t>(c - 1)];
    map.CountryColor(c) = v.colour;
    map.SetCountryType(c, v.type);
    map.Owner(c) = static_cast<std::int16_t>(v.owner);
    map.TroopCount(c) = v.troops;
  }
}

}  // namespace tumbra
