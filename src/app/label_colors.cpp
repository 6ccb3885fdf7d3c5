#include "app/label_colors.h"

#include "rules/game_state.h"

namespace tumbra {

LabelColors ColorIndexColors(const GameState& s, int colour) {
  if (colour < 1 || colour > kNumColors) return {};
  const ColorEntry& e = s.ColorTable[static_cast<std::size_t>(colour)];
  return {e.fill, e.text};
}

LabelColors PlayerColors(const GameState& s, int slot) {
  if (slot < 1 || slot > kNumSlots) return {};
  return ColorIndexColors(s, s.Players[static_cast<std::size_t>(slot)].PlayerColor);
}

}  // namespace tumbra
