/*
 * Finds a label's colours by table index or by player slot; a slot leads to its player's colour
 * number, which is range-checked in turn.
 */
#include "app/label_colors.h"

#include <cstdint>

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

LabelColors Greyed(const LabelColors& colors) {
  // The added 1 rounds halves up: text 0 on paper 255 gives 128.
  auto half = [](int text, int paper) { return static_cast<std::uint8_t>((text + paper + 1) / 2); };
  const Rgb& f = colors.fore;
  const Rgb& b = colors.back;
  return {b, {half(f.r, b.r), half(f.g, b.g), half(f.b, b.b)}};
}

}  // namespace tumbra
