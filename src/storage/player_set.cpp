/*
 * Tests the six player slots and the unoccupied colour against the rules for a playable set, and
 * repairs them in place, trying the smallest change first.
 */
#include "storage/player_set.h"

#include "storage/settings_keys.h"

namespace tumbra {

namespace {

bool Active(const Player& p) { return p.PlayerKind > kKindInactive; }

std::int16_t StartUnoccupiedColor() { return FindSettingKey("UnoccupiedColor")->start; }

}  // namespace

bool PlayerSetPlayable(const GameState& s) {
  int active = 0;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const Player& p = s.Players[slot];
    if (!Active(p)) continue;
    ++active;
    // Starting past slot compares each pair once; inactive slots may share a colour.
    for (int other = slot + 1; other <= kNumSlots; ++other) {
      const Player& q = s.Players[other];
      if (Active(q) && q.PlayerColor == p.PlayerColor) return false;
    }
  }
  return active >= 2 && !SomeSlotWears(s, s.Settings.UnoccupiedColor);
}

bool KeepPlayerSetPlayable(GameState& s) {
  if (PlayerSetPlayable(s)) return false;
  std::int16_t& unoccupied = s.Settings.UnoccupiedColor;
  // The colour goes back first because that alone may mend the set and spare the user's players.
  // unoccupied is a reference, so the next check already sees the new value.
  if (SomeSlotWears(s, unoccupied)) unoccupied = StartUnoccupiedColor();
  if (PlayerSetPlayable(s)) return true;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    Player& p = s.Players[slot];
    p.PlayerName = StartPlayerName(slot);
    p.PlayerColor = kStartPlayerColor[slot];
    p.PlayerKind = kStartPlayerKind[slot];
    p.PlayerPersonality = kStartPersonality;
  }
  if (SomeSlotWears(s, unoccupied)) unoccupied = StartUnoccupiedColor();
  return true;
}

}  // namespace tumbra
