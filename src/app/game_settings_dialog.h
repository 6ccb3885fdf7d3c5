// The "Game Settings" dialog without its window: the nine groups of option buttons, which of
// them can be pressed, and what OK stores. The dialog works on its own copy of the choices, so
// Cancel (closing it without OK) leaves the game state alone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/option_group.h"
#include "rules/game_state.h"

namespace tumbra {

// The groups, in the order the dialog shows them.
enum class RuleGroup {
  InitTroopPl,
  InitTroopCt,
  Ports,
  Events,
  HQSelect,
  Ships,
  BonusTroops,
  Conquer,
  FirstTurn,
  kCount
};
constexpr std::size_t kNumRuleGroups = static_cast<std::size_t>(RuleGroup::kCount);

struct GameSettingsDialog {
  std::string caption = "Game Settings";
  std::string okCaption = "OK";
  std::string cancelCaption = "Cancel";
  // Opened over the title screen; otherwise it only shows the rules in force.
  bool editable = false;
  bool okEnabled = false;
  std::array<OptionGroup, kNumRuleGroups> groups;

  OptionGroup& Group(RuleGroup g) { return groups[static_cast<std::size_t>(g)]; }
  const OptionGroup& Group(RuleGroup g) const { return groups[static_cast<std::size_t>(g)]; }
};

// Sets the dialog up from the game state. It is editable only when AppState is
// kAppDialogOnTitle, which the menu sets just for the opening over the title screen.
GameSettingsDialog OpenGameSettingsDialog(const GameState& s);

// The user presses the button for `value` in a group. A disabled or unknown button does nothing
// and returns false.
bool SelectOption(GameSettingsDialog& d, RuleGroup group, std::int16_t value);

// OK: every setting takes its group's selected value. Returns false and stores nothing while OK
// is disabled (the dialog was opened during a game).
bool PressGameSettingsOk(const GameSettingsDialog& d, GameState& s);

}  // namespace tumbra
