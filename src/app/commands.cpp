/*
 * Turns menu commands, keys and the close box into calls on dialogs, files, settings and redraws.
 * Menu commands go through one switch after a check that the item is enabled, while keys act
 * directly. Several windows are opened with AppState changed for the length of the ShowWindow
 * call, and the option submenus turn a command's place in its group into the stored setting. Exit,
 * Escape and the close box all meet in ExitProgram.
 */
#include "app/commands.h"

#include <filesystem>

#include "app/chat_window.h"
#include "app/game.h"
#include "app/game_files.h"
#include "app/leaving_a_game.h"
#include "app/map_files.h"
#include "app/messages.h"
#include "app/network_window.h"
#include "app/new_game.h"
#include "app/settings_collect.h"
#include "app/zoom.h"
#include "app/redraw_screen.h"
#include "fx/map_render_redraw.h"
#include "storage/settings_file.h"

namespace tumbra {

namespace {

// A modeless settings dialog sees AppState only while it sets itself up: 5 over the title
// screen (editable), 4 anywhere else (read-only). The game goes on underneath.
void ShowSettingsDialog(Game& g, WindowId id) {
  const std::int16_t saved = g.state.AppState;
  g.state.AppState = saved == kAppTitle ? kAppDialogOnTitle : kAppWindowHolds;
  g.platform.ShowWindow(id, false);
  g.state.AppState = saved;
}

// The old state returns as soon as ShowWindow does, so a modeless window is covered only while it
// opens, not for as long as it stays up.
void ShowHoldingWindow(Game& g, WindowId id, bool modal) {
  const std::int16_t saved = g.state.AppState;
  g.state.AppState = kAppWindowHolds;
  g.platform.ShowWindow(id, modal);
  g.state.AppState = saved;
}

// Checks item `chosen` of a Preferences submenu and clears the others.
void CheckOnly(Game& g, MenuCommand (*item)(int), int count, int chosen) {
  // Every item of the group is written, not just the new one, so exactly one ends up checked as
  // long as chosen lies in 1..count.
  for (int i = 1; i <= count; ++i) g.window.Item(item(i)).checked = i == chosen;
  g.window.Touch();
}

// Counts from 1 and holds only while a group's commands are consecutive in the enum: a command two
// places after first gives 3.
int ItemNumber(MenuCommand command, MenuCommand first) {
  return static_cast<int>(command) - static_cast<int>(first) + 1;
}

void SaveGameCommand(Game& g) {
  // A saved game finds its map again by path, so a map without a name has to be saved before the
  // game can be.
  if (g.map->MapName.empty()) {
    g.platform.ShowMessage("You must save this map before you can save the game.",
                           "Map Not Saved", MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  SaveGameDialog(g, g.state.Turn, g.state.Phase);
}

void ViewHelpFile(Game& g) {
  // With an error code, a path that cannot be examined counts as not found instead of throwing.
  std::error_code ec;
  if (std::filesystem::is_regular_file(g.state.HelpPath, ec)) {
    g.platform.ShowHelp(g.state.HelpPath);
  } else {
    g.platform.ShowMessage("Could not find Tumbra.hlp.", "Tumbra Help", MessageButtons::Ok,
                           MessageIcon::None);
  }
}

}  // namespace

void ExitProgram(Game& g) {
  // Every peer hears that this program leaves before it ends.
  LeaveNetworkGame(g);
  // The settings are written before Quit, while the program state they come from is still there.
  MakeINI(g, g.state.IniPath);
  g.platform.Quit();
}

void OnCloseWindow(Game& g) {
  ExitProgram(g);
}

void OnKey(Game& g, Key key) {
  switch (key) {
    // Escape ends the program without asking, and the enabled check for menu items does not apply
    // to it.
    case Key::Escape: ExitProgram(g); break;
    case Key::ShiftD: g.platform.ShowWindow(WindowId::NetworkDebug, false); break;
    case Key::ShiftN: g.platform.ShowWindow(WindowId::NetworkOptions, false); break;
  }
}

void OnMenuCommand(Game& g, MenuCommand command) {
  using C = MenuCommand;
  // A disabled item does nothing, whoever asks.
  if (!g.window.Item(command).enabled) return;
  switch (command) {
    case C::SaveMap: SaveMapDialog(g); break;
    case C::SaveGame: SaveGameCommand(g); break;
    case C::Exit: ExitProgram(g); break;
    case C::NewGameNewMap: NewGameNewMap(g); break;
    case C::NewGameSameMap: NewGameSameMap(g); break;
    case C::NewGameLoadMap: NewGameLoadMap(g); break;
    case C::LoadSavedGame: LoadSavedGame(g); break;
    case C::JoinNetworkGame: JoinNetworkGame(g); break;
    case C::Chat: ShowChatWindow(g); break;
    case C::GetOptionsFromMapFile: GetOptionsFromMapFile(g); break;
    case C::Statistics:
      // The test needs the real AppState, so it comes before ShowHoldingWindow changes it.
      if (g.state.AppState == kAppPlaying) ShowHoldingWindow(g, WindowId::Statistics, false);
      break;
    case C::HiScores: ShowHoldingWindow(g, WindowId::HiScores, true); break;
    case C::AbortGame: AbortGame(g); break;
    // Modeless: the game goes on and the window follows it.
    case C::GameLog: g.platform.ShowWindow(WindowId::GameLog, false); break;
    case C::Players: ShowHoldingWindow(g, WindowId::Players, false); break;
    case C::Terraform: ShowSettingsDialog(g, WindowId::Terraform); break;
    case C::GameSettings: ShowSettingsDialog(g, WindowId::GameSettings); break;
    case C::GraphicsOptions:
      ShowSettingsDialog(g, WindowId::GraphicsOptions);
      // Runs after ShowSettingsDialog has put AppState back, so the redraw sees the real state and
      // not the dialog's.
      RedrawMap(g);
      g.platform.DoEvents();
      break;
    case C::SpeedFastest:
    case C::SpeedFast:
    case C::SpeedMedium:
    case C::SpeedSlow: {
      const int i = ItemNumber(command, C::SpeedFastest);
      CheckOnly(g, SpeedItem, 4, i);
      // The item number is itself the setting that AIDelay works from: 3 means a pause of 2 x 3 -
      // 3 = 3 seconds.
      g.state.Settings.AISpeed = static_cast<std::int16_t>(i);
      break;
    }
    case C::BordersBigDottedLines:
    case C::BordersBigDots:
    case C::BordersHashMarks:
    case C::BordersSmallDots:
    case C::BordersContours:
    case C::BordersNone: {
      const int i = ItemNumber(command, C::BordersBigDottedLines);
      CheckOnly(g, BordersItem, 6, i);
      // Stored before the redraw, so that the screen is drawn with the new border style.
      g.state.Settings.Borders = static_cast<std::int16_t>(i);
      RedrawScreen(g);
      break;
    }
    case C::SoundOn:
    case C::SoundOff: {
      const int i = ItemNumber(command, C::SoundOn);
      CheckOnly(g, SoundItem, 2, i);
      // On is stored as 1 and off as 2, so Sound must not be tested as a plain true or false
      // value.
      g.state.Settings.Sound = static_cast<std::int16_t>(i);
      CollectDrawSettings(g);
      break;
    }
    case C::Refresh:
      // The commentary is rewritten with the screen; outside a game it has nothing to say.
      if (g.state.AppState == kAppPlaying || g.state.AppState == kAppTitle) {
        RedrawScreen(g);
        UpdateMessages(g);
      }
      break;
    case C::Zoom100:
    case C::Zoom150:
    case C::Zoom200:
    case C::ZoomFit:
      // The cast needs ZoomChoice to number its values from 1 in the same order as these menu
      // commands.
      ChooseZoom(g, static_cast<ZoomChoice>(ItemNumber(command, C::Zoom100)));
      break;
    case C::About: g.platform.ShowWindow(WindowId::About, true); break;
    case C::ViewHelpFile: ViewHelpFile(g); break;
    // Listed in place of a default, so a compiler that warns about unhandled enum values can point
    // out a new command without a case.
    case C::kCount: break;
  }
}

}  // namespace tumbra
