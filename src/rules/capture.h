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
// Under Ports 4 only a host draws whether a port survives a change of hands; its clients keep
// the port and wait for the host's word. So after every change of hands whose draw it made
// (a battle, a fallen HQ and its empire, an annexation, an HQ choice, a bonus country) the host
// tells them the outcome, with the statistics: called once those are final for the move.
void TellPortOutcome(GameCore& g, std::int32_t country);
// The player's first country, taken as its HQ.
void TakeAsHQ(GameCore& g, std::int32_t country, int player);
// The owner's totals without this country and its troops.
void LoseCountry(GameCore& g, std::int32_t country);

}  // namespace tumbra
