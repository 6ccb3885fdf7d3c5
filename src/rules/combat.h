// An attack: the defender loses exactly what the attack exceeds the defence by. An emptied
// country changes hands; an emptied HQ ends its owner's game and scatters its empire.
#pragma once

#include <cstdint>

#include "rules/capture.h"
#include "rules/troops.h"

namespace tumbra {

struct GameCore;

// Carries out an attack whose strengths StrengthCalculation(attacker, country) just left in
// g.state.Strength, attack above defence: the defender loses the difference, may lose the
// country, and when it was the HQ, the game and its empire by the Conquer option. A country
// outside 1..N or a player outside 1..6 does nothing.
void ResolveAttack(GameCore& g, std::int32_t country, int attacker);

}  // namespace tumbra
