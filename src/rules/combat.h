// The rules that change who owns what: troops in and out of a country, ports, changes of hands,
// and the attack with what follows when an HQ falls. Callers check first that a move is
// allowed; these only carry it out. A country outside 1..N or a player outside 1..6 does nothing.
#pragma once

#include <cstdint>

namespace tumbra {

struct Game;

// Troops stay within 0..999 whatever n is.
void AddTroops(Game& g, std::int32_t country, std::int32_t n);
void RemoveTroops(Game& g, std::int32_t country, std::int32_t n);
// BonusTroops for each country the player owns; the owner's total grows by what was added.
void PlaceReinforcements(Game& g, std::int32_t country, int player);

void BuildPort(Game& g, std::int32_t country);
// True when the country touches a body of water.
bool IsCoastal(const Game& g, std::int32_t country);

// The country joins the player with its troops; its port goes by the Ports option, using the
// last strength results. The old owner's totals are LoseCountry's business.
void TakeCountry(Game& g, std::int32_t country, int player);
// The player's first country, taken as its HQ.
void TakeAsHQ(Game& g, std::int32_t country, int player);
// The owner's totals without this country and its troops.
void LoseCountry(Game& g, std::int32_t country);

// Carries out an attack whose strengths StrengthCalculation(attacker, country) just left in
// g.state.Strength, attack above defence: the defender loses the difference, may lose the
// country, and when it was the HQ, the game and its empire by the Conquer option.
void ResolveAttack(Game& g, std::int32_t country, int attacker);

}  // namespace tumbra
