// What the main window shows: caption, size, menus, status lines and side controls. The engine
// keeps it; the Qt window only draws it and forwards clicks. Texts are Windows-1252.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/colors.h"
#include "base/program_info.h"
#include "app/panels_model.h"

namespace tumbra {

enum class MenuCommand {
  SaveMap,
  SaveGame,
  Exit,
  NewGameNewMap,
  NewGameSameMap,
  NewGameLoadMap,
  LoadSavedGame,
  JoinNetworkGame,
  Chat,
  GetOptionsFromMapFile,
  Statistics,
  HiScores,
  AbortGame,
  GameLog,
  Players,
  Terraform,
  GameSettings,
  SpeedFastest,
  SpeedFast,
  SpeedMedium,
  SpeedSlow,
  BordersBigDottedLines,
  BordersBigDots,
  BordersHashMarks,
  BordersSmallDots,
  BordersContours,
  BordersNone,
  SoundOn,
  SoundOff,
  GraphicsOptions,
  Refresh,
  About,
  ViewHelpFile,
  kCount
};
constexpr std::size_t kNumMenuCommands = static_cast<std::size_t>(MenuCommand::kCount);

// The i-th item (1-based) of the three Preferences submenus.
MenuCommand SpeedItem(int i);
MenuCommand BordersItem(int i);
MenuCommand SoundItem(int i);

// One entry of the menu bar's tree. A separator has no command; a submenu has children.
struct MenuEntry {
  std::string text;
  bool separator = false;
  MenuCommand command = MenuCommand::kCount;
  std::string shortcut;  // e.g. "F5"
  std::vector<MenuEntry> children;
};

// The menu bar, top-level menus in order.
const std::vector<MenuEntry>& MenuBar();

struct MenuItemState {
  bool enabled = true;
  bool checked = false;
};

enum class ControlId {
  MapArea,
  PassTurnBut,
  ResignBut,
  PlyrFrame,
  CntryFrame,
  TroopMoveLbl,
  TroopMoveNum,
  TroopMoveUp,
  TroopMoveDn,
  TroopMoveQtr,
  TroopMoveHlf,
  TroopMove3Qt,
  TroopMoveAll,
  CancelBut,
  Commentary,
  Oopsie,
  kCount
};
constexpr std::size_t kNumControls = static_cast<std::size_t>(ControlId::kCount);

// A control in client-area pixels.
struct ControlState {
  int x = 0, y = 0, width = 0, height = 0;
  bool visible = true;
  bool enabled = true;
  std::string text;
  Rgb back = kWindowBackground;
  Rgb fore = kBlack;
};

struct MainWindowModel {
  std::string caption = kProgramName;
  // Outer frame position and size on the screen. The position is where the game last put the
  // window; `placements` goes up each time it does, and between times the player may move it.
  int left = 0, top = 0, width = 0, height = 0;
  std::uint64_t placements = 0;
  // The client area below the menu bar.
  int clientWidth = 0, clientHeight = 0;
  std::array<MenuItemState, kNumMenuCommands> menu{};
  std::array<ControlState, kNumControls> controls{};
  // The labels inside PlyrFrame and CntryFrame.
  PlayerPanel players;
  CountryPanel country;
  // Goes up each time the number box is to take the focus with its whole text selected.
  std::uint64_t numberBoxFocus = 0;
  // Goes up at every change the window should pick up.
  std::uint64_t revision = 0;

  MenuItemState& Item(MenuCommand c) { return menu[static_cast<std::size_t>(c)]; }
  const MenuItemState& Item(MenuCommand c) const { return menu[static_cast<std::size_t>(c)]; }
  ControlState& Control(ControlId c) { return controls[static_cast<std::size_t>(c)]; }
  const ControlState& Control(ControlId c) const { return controls[static_cast<std::size_t>(c)]; }
  void Touch() { ++revision; }
};

}  // namespace tumbra
