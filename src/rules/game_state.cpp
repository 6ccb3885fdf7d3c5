/*
 * Gives player slots and options their start values, and looks a colour up among the slots.
 */
#include "rules/game_state.h"

namespace tumbra {

bool SomeSlotWears(const GameState& state, int color) {
  for (int slot = 1; slot <= kNumSlots; ++slot)
    if (state.Players[slot].PlayerColor == color) return true;
  return false;
}

void SetPlayerDefaults(GameState& state) {
  // Indexed by slot; the leading 0 fills unused entry 0.
  static constexpr std::array<std::int16_t, kNumSlots + 1> kColors = {0, 1, 3, 5, 9, 7, 4};
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    Player& p = state.Players[slot];
    p.PlayerColor = kColors[slot];
    p.PlayerKind = slot == 1 ? kKindHuman : kKindComputer;
    p.PlayerName = "Player " + std::to_string(slot);
  }
  state.ColorTable = DefaultColorTable();
  GameSettings& s = state.Settings;
  s.Explosions = s.Waves = s.Flashing = s.Prompt = 1;
  // 6 is not in kColors, so no slot starts in the neutral colour.
  s.UnoccupiedColor = 6;
}

void SetMapAndGameDefaults(GameSettings& s) {
  for (const SettingKey& entry : SettingKeys()) {
    // Resolution is reset although it is a preference; the other preferences keep their values.
    const bool mapOrGame = entry.group != SettingGroup::Preferences || entry.member == &GameSettings::Resolution;
    if (mapOrGame && entry.member != nullptr) s.*entry.member = entry.start;
  }
}

}  // namespace tumbra
