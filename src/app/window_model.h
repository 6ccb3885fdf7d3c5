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
#include "app/zoom.h"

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
  Zoom100,
  Zoom150,
  Zoom200,
  ZoomFit,
  About,
  ViewHelpFile,
  kCount
};
constexpr std::size_t kNumMenuCommands = static_cast<std::size_t>(MenuCommand::kCount);

// The i-th item (1-based) of the four Preferences submenus.
MenuCommand SpeedItem(int i);
MenuCommand BordersItem(int i);
MenuCommand SoundItem(int i);
MenuCommand ZoomItem(int i);

// One entry of the menu bar's tree. A separator has no command; a submenu has children.
struct MenuEntry {
  std::string text;
  int accessIndex = -1;  // the position in `text` of the letter Alt opens it with
  bool separator = false;
  MenuCommand command = MenuCommand::kCount;
  std::string shortcut;  // in the desktop's own words, e.g. "F5" or "Ctrl+S"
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
  int accessIndex = -1;  // the position in `text` of the letter Alt presses it with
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
  // The country the keyboard's highlight is on (0 for none); see app/keyboard_play.h.
  int highlight = 0;
  // How large the window is drawn (a ZoomChoice, app/zoom.h); the window scales itself.
  ZoomChoice zoom = ZoomChoice::Percent100;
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
