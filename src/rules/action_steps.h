// The pieces DoAction is made of: one routine per step of a turn, and the small common steps
// they share. Callers have checked that the country and player are in range.
#pragma once

#include <cstdint>
#include <string>

namespace tumbra {

struct Game;

// Where a click is turned down: the reason in the Oopsie line and the error sound, nothing else.
void Refuse(Game& g, const std::string& reason);
// The player's colour for the coloured sounds.
int ColourOf(const Game& g, int player);
// The country flashes and the map shows the change.
void ShowDone(Game& g, std::int32_t country);
// NextPhase or NextTurn acts on the game's turn and phase; the caller's copies follow them.
void AdvancePhase(Game& g, std::int16_t& player, std::int16_t& phase);
void AdvanceTurn(Game& g, std::int16_t& player, std::int16_t& phase);

inline constexpr const char* kMaxedOut =
    "This country is already maxed out.  The maximum allowable population of any country is 999.";

void ChooseHQ(Game& g, std::int32_t country, std::int16_t& player, std::int16_t& phase);
void Reinforce(Game& g, std::int32_t country, std::int16_t& player, std::int16_t& phase);
void TakeOneAction(Game& g, std::int32_t country, std::int16_t& player, std::int16_t& phase);
void ChooseMoveSource(Game& g, std::int32_t country, std::int16_t& player, std::int16_t& phase);
void MoveTroopsTo(Game& g, std::int32_t country, std::int16_t& player, std::int16_t& phase);

}  // namespace tumbra
