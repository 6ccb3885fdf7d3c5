// The twelve player colours and the few fixed colours of the main window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tumbra {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct ColorEntry {
  std::string name;
  Rgb fill;
  Rgb text;
};

constexpr int kNumColors = 12;
// Index 12 ("White") is the flash colour and is never offered to a player.
constexpr int kFlashColor = 12;
// Colours a player or the neutral countries may take: 1..11.
constexpr int kLastPlayerColor = 11;

// Indexed 1..12; entry 0 is unused so that colour indexes read straight.
using ColorTableType = std::array<ColorEntry, kNumColors + 1>;
ColorTableType DefaultColorTable();
// The index 1..12 of the colour with this name, or 0 when the table has none.
int ColorIndexByName(const ColorTableType& table, const std::string& name);

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
// The window's background colour, which the status lines take when no game colours them.
constexpr Rgb kWindowBackground{212, 208, 200};
// The error line's text colour.
constexpr Rgb kDarkRed{128, 0, 0};

}  // namespace tumbra
