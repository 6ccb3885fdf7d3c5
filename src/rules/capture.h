// Changes of hands and ports. Callers check first that a move is allowed; these only carry it
// out. A country outside 1..N or a player outside 1..6 does nothing.
#pragma once

#include <cstdint>

#include "base/country_type.h"

namespace tumbra {

struct GameCore;

void BuildPort(GameCore& g, std::int32_t country);
// True when the country touches a body of water.
bool IsCoastal(const GameCore& g, std::int32_t country);

// The country joins the player with its troops; its port goes by the Ports option, using the
// last strength results. The old owner's totals are LoseCountry's business.
void TakeCountry(GameCore& g, std::int32_t country, int player);
// The player's first country, taken as its HQ.
void TakeAsHQ(GameCore& g, std::int32_t country, int player);
// The owner's totals without this country and its troops.
void LoseCountry(GameCore& g, std::int32_t country);

}  // namespace tumbra
