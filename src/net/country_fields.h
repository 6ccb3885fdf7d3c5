// Every country's colour, type, owner and troops as the network carries them: one field per
// country, "colour@type@owner@troops". The set-up transfer and the host's corrections share it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "map/map.h"
#include "net/payload.h"

namespace tumbra {

struct CountryValues {
  std::int32_t colour = 0, type = 0, owner = 0, troops = 0;
};

std::string CountryField(const Map& map, int country);
// The message's fields 2..N+1 for the map's N countries, after `keyword`.
std::string CountryFields(const Map& map);
// The values of a field within what a game may hold, or nothing.
std::optional<CountryValues> ReadCountryField(const std::string& text);
// Every country of a message whose fields 2..N+1 carry them; nothing unless all check out.
std::optional<std::vector<CountryValues>> ReadCountryFields(const NetMessage& message, int countries);
void StoreCountries(Map& map, const std::vector<CountryValues>& values);

// Numbers joined by "@", and read back: exactly `count` plain decimals within lo..hi.
std::optional<std::vector<std::int32_t>> ReadAtNumbers(const std::string& text, int count,
                                                       std::int32_t lo, std::int32_t hi);

}  // namespace tumbra
