/*
 * Writes what happened between pairs of slots into the Statistics passed in; an update with a slot
 * out of range changes nothing and reports nothing.
 */
#include "rules/statistics.h"

namespace tumbra {

namespace {

bool IsSlot(int slot) { return slot >= 1 && slot <= kNumSlots; }
bool IsPair(int a, int v) { return IsSlot(a) && IsSlot(v); }

}  // namespace

void ResetAllStats(Statistics& s) { s = Statistics{}; }

void UpdateAttackedStats(Statistics& s, int attacker, int attackee) {
  if (IsPair(attacker, attackee)) ++s.StatAttacked[attacker][attackee];
}

void UpdateOvertakenStats(Statistics& s, int attacker, int attackee) {
  if (IsPair(attacker, attackee)) ++s.StatOvertaken[attacker][attackee];
}

void UpdateKilledStats(Statistics& s, int attacker, int attackee, std::int32_t amount) {
  if (IsPair(attacker, attackee)) s.StatKilled[attacker][attackee] += amount;
}

// Sets a mark rather than counting, so a repeat changes nothing, while a later defeat replaces a
// resignation's -1 in that one cell.
void UpdateDefeatedStats(Statistics& s, int attacker, int attackee) {
  if (IsPair(attacker, attackee) && attacker != attackee) s.StatDefeated[attacker][attackee] = 1;
}

void UpdateResignedStats(Statistics& s, int resignee) {
  if (!IsSlot(resignee)) return;
  // Overwrites an earlier 1 in this column; the resignee's own cell stays as it was.
  for (int a = 1; a <= kNumSlots; ++a)
    if (a != resignee) s.StatDefeated[a][resignee] = -1;
}

}  // namespace tumbra
