// The computer's one troop move of a turn: a destination that needs or can use troops, the
// safest source that reaches it, and an amount from how threatened the two are.
#pragma once

#include <cstdint>

namespace tumbra {

struct GameCore;

void AIMove(GameCore& g, int player, std::int16_t phase);

// The whole part of amount moves: it leaves the source (with its markers and sound), then
// arrives at the destination once the markers have landed. Never more than the source holds
// nor more than the destination can take below 999.
void PerformTroopMove(GameCore& g, std::int32_t source, std::int32_t destination, double amount,
                      int player);

// The amount the decision settles on for a move, before the whole part is taken: by the
// threats TD to the destination and TS to the source, r = TD / (TD + TS) (1 when both are 0);
// nothing below r = 0.5, all the source's troops at r = 1, at most what keeps the destination at
// 999, and out of an HQ only its share.
double MoveAmount(double td, double ts, std::int32_t sourceTroops, std::int32_t destinationTroops,
                  bool sourceIsHQ, double hqShare);

}  // namespace tumbra
