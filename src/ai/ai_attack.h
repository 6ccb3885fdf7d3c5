// The computer's one action of phase 2: attack another player's country, annex an unoccupied
// one, build a port on an own coastal country, or pass.
#pragma once

#include <cstdint>

namespace tumbra {

struct GameCore;

// How the player can get at a country in its action.
enum CountryReachValue : std::int16_t {
  kReachOwn = -1,      // the player's own country
  kReachNone = 0,      // out of reach, or the game was left meanwhile
  kReachOverLand = 1,  // from one of its countries over land
  kReachFromPort = 2,  // across water from one of its ports
};
std::int16_t CountryReach(GameCore& g, std::int32_t country, int player);

// Scores every country as an attack, annex or port and carries out the best, or passes when
// nothing scores above 0.
void AIAttack(GameCore& g, int player, std::int16_t phase);

// Annexes, builds a port or attacks, by who owns the country, with what the screen shows of it.
// An attack that its strengths do not carry (attack not above defence) changes nothing.
void PerformAttackAction(GameCore& g, std::int32_t country, int player);

// The grudges after an attack, by the parameters in force: the victim's against the attacker
// grows, the attacker's against the victim and every bystander's against the attacker change
// by their weights; every cell stays within 1..100.
void UpdatePairFactor(GameCore& g, int attacker, int victim);

}  // namespace tumbra
