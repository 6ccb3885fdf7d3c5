// The explosion over an attacked country.
#pragma once

#include <cstdint>

namespace tumbra {

struct GameScene;

// The explosion over a country's digit cell, sized by its troops and the CountrySize option.
// A country number outside 1..N does nothing.
void Explode(GameScene& g, std::int32_t countryId, std::int16_t expColor);

}  // namespace tumbra
