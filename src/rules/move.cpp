/*
 * Packs a troop move into decimal digits: 5, 12, 34 gives 5012034.
 */
#include "rules/move.h"

namespace tumbra {

std::int32_t PackTroopMove(std::int32_t troops, std::int32_t source, std::int32_t destination) {
  return troops * 1000000 + source * 1000 + destination;
}

}  // namespace tumbra
