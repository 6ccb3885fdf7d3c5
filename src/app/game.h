// One game object: the whole program state. The rules' part (GameCore) and the effects' part
// (GameScene) with the main window's models and the screen that shows what the rules ask for.
#pragma once

#include <cstdint>

#include "app/network_session.h"
#include "app/rename_dialog.h"
#include "app/screen_presentation.h"
#include "app/window_model.h"
#include "fx/game_scene.h"

namespace tumbra {

struct Game : GameScene {
  Game(Platform& platform, std::uint64_t seed)
      : GameScene(platform, seed), screen(*this), network(*this) {
    show = &screen;
  }

  MainWindowModel window;
  // Filled by a click on the country name just before the Rename dialog opens.
  RenameDialogModel rename;
  // Markers, waits, flashes, redraws, sounds and panels, shown in the main window.
  ScreenPresentation screen;
  // The connections, the lobby and the network window's state.
  NetworkSession network;

  static constexpr int kGameInterval = 50;
  static constexpr int kFlashInterval = 25;

  // True while a game-loop tick runs, so a tick that arrives during its pauses is skipped.
  bool inGameTick = false;
};

}  // namespace tumbra
