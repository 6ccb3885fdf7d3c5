// Random events: at the start of a turn, luck may help a player who is not leading, and the last
// one most: a free neutral country, ports on every coast, colonists, a stronger HQ, or a
// population boom. While the event's fireworks fly the game waits.
#pragma once

#include <cstdint>
#include <string>

namespace tumbra {

struct GameCore;

enum RandomEvent : int {
  kEventBonusCountry = 1,
  kEventCoastGuard = 2,
  kEventColonists = 3,
  kEventHQBoost = 4,
  kEventPopulationBoom = 5,
};

// The news of event 1..5 in wording 1..3 for player NAME; COUNTRY and K (the colonists) where the
// wording names them.
std::string EventNews(int event, int variant, const std::string& name, const std::string& country,
                      std::int32_t k);

// Whether event 1..5 can help `player` now, and the country it concerns (0 for none). Events 1
// and 3 pick countries at random, up to 150 draws; the others draw nothing.
bool EventFits(GameCore& g, int player, int event, std::int32_t& country);

// The chance of an event for the player whose turn begins, and the event when it comes: never
// on a client (its host sends them), never before the seventh round, never for the leader.
void CheckRandomEvent(GameCore& g, int player);

// Carries out an event that fits and writes its news; also how a client applies its host's.
void ApplyRandomEvent(GameCore& g, int player, int event, std::int32_t country, int variant);

// The game loop's step while an event is pending: it ends once the fireworks have settled.
void StepRandomEvent(GameCore& g);

}  // namespace tumbra
