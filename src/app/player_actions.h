// What a left click on a land country does for a human at this computer: the HQ choice, then
// phases 1 to 4 of a turn. The click becomes a move; a refusal names its reason in the Oopsie
// line with the error sound and changes nothing else.
#pragma once

#include <cstdint>

namespace tumbra {

struct Game;

// `player` and `phase` are the turn and phase the click was made in; they are advanced when the
// action ends the phase or the turn. Countries of 999 or more, countries outside 1..N and
// players outside 1..6 or out of the game do nothing.
void DoAction(Game& g, std::int32_t country, std::int16_t& player, std::int16_t& phase);

}  // namespace tumbra
