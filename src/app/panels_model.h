// The labels inside the side column's two frames: the player panel (a name and a total per
// slot) and the country panel (the last inspected country's strength, or a water body's name).
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "base/colors.h"

namespace tumbra {

struct PanelLabel {
  // Place and size inside its frame, in pixels.
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;
  Rgb back = kWindowBackground;
  Rgb fore = kBlack;
  bool visible = false;
  // A player out of the game keeps its name, greyed.
  bool enabled = true;
  // The current player's name carries a single-line border.
  bool bordered = false;
};

constexpr int kPanelSlots = 6;

struct PlayerPanel {
  std::array<PanelLabel, kPanelSlots> names{};
  std::array<PanelLabel, kPanelSlots> totals{};

  static bool ValidSlot(int slot) { return slot >= 1 && slot <= kPanelSlots; }
  // Slots are 1..6; at() refuses anything else rather than reading past the table.
  PanelLabel& Name(int slot) { return names.at(static_cast<std::size_t>(slot - 1)); }
  const PanelLabel& Name(int slot) const { return names.at(static_cast<std::size_t>(slot - 1)); }
  PanelLabel& Total(int slot) { return totals.at(static_cast<std::size_t>(slot - 1)); }
  const PanelLabel& Total(int slot) const { return totals.at(static_cast<std::size_t>(slot - 1)); }
};

enum class CountryLabel {
  CntryName,
  AttackTxt,
  AttackTot,
  AttackLnd,
  AttackWtr,
  DefendTxt,
  DefendTot,
  DefendLnd,
  DefendWtr,
  kCount
};
constexpr std::size_t kNumCountryLabels = static_cast<std::size_t>(CountryLabel::kCount);

struct CountryPanel {
  CountryPanel() {
    Label(CountryLabel::AttackTxt).text = "Attack";
    Label(CountryLabel::DefendTxt).text = "Defend";
  }
  std::array<PanelLabel, kNumCountryLabels> labels{};

  PanelLabel& Label(CountryLabel id) { return labels[static_cast<std::size_t>(id)]; }
  const PanelLabel& Label(CountryLabel id) const { return labels[static_cast<std::size_t>(id)]; }
};

}  // namespace tumbra
