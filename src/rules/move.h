// A move of the game as a small value: who makes it, in which phase, what and where. A human's
// click, a computer's decision and (later) a peer's message all become a Move and go through
// the same CheckMove and ApplyMove.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace tumbra {

enum class MoveKind : std::int16_t {
  ChooseHQ,      // the player's first country, its HQ
  Reinforce,     // phase 1: the turn's troops into one own country
  Act,           // phase 2: attack, annex or build a port, by who owns the country
  ChooseSource,  // phase 3, a human's first click of a troop move
  MoveTroops,    // a whole troop move: from phase 3 (computer) or 4 (after ChooseSource)
  Pass,          // the phase given up
  Resign,        // giving up the game, at the start of a turn
};

struct Move {
  MoveKind kind = MoveKind::Pass;
  std::int16_t player = 0;
  std::int16_t phase = 0;
  // The HQ, the reinforced, acted-on or source country, or a troop move's destination.
  std::int32_t country = 0;
  // A troop move's source and the number of troops it moves.
  std::int32_t source = 0;
  std::int32_t troops = 0;

  friend bool operator==(const Move&, const Move&) = default;
};

inline Move HQChoice(int player, std::int16_t phase, std::int32_t country) {
  return {MoveKind::ChooseHQ, static_cast<std::int16_t>(player), phase, country, 0, 0};
}
inline Move Reinforcement(int player, std::int32_t country) {
  return {MoveKind::Reinforce, static_cast<std::int16_t>(player), kPhaseReinforce, country, 0, 0};
}
inline Move ActionOn(int player, std::int32_t country) {
  return {MoveKind::Act, static_cast<std::int16_t>(player), kPhaseAct, country, 0, 0};
}
inline Move SourceChoice(int player, std::int32_t country) {
  return {MoveKind::ChooseSource, static_cast<std::int16_t>(player), kPhaseMoveSource, country, 0, 0};
}
inline Move TroopMove(int player, std::int16_t phase, std::int32_t source,
                      std::int32_t destination, std::int32_t troops) {
  return {MoveKind::MoveTroops, static_cast<std::int16_t>(player), phase, destination, source,
          troops};
}
inline Move PassMove(int player, std::int16_t phase) {
  return {MoveKind::Pass, static_cast<std::int16_t>(player), phase, 0, 0, 0};
}

inline Move ResignMove(int player, std::int16_t phase) {
  return {MoveKind::Resign, static_cast<std::int16_t>(player), phase, 0, 0, 0};
}

// A troop move as the network carries it, in one 32-bit value: troops x 1000000 + source x 1000
// + destination. Troops are 0..999 and countries 1..998, so it always fits.
std::int32_t PackTroopMove(std::int32_t troops, std::int32_t source, std::int32_t destination);

}  // namespace tumbra
