// The main window's menu commands, keys and close box.
#pragma once

#include "app/window_model.h"

namespace tumbra {

struct Game;

enum class Key { Escape, ShiftD, ShiftN };

void OnMenuCommand(Game& g, MenuCommand command);
void OnKey(Game& g, Key key);
// The user closes the main window: leave a network game, write the settings file, end.
void OnCloseWindow(Game& g);
// "Exit" and Escape: write the settings file and end at once.
void ExitProgram(Game& g);

}  // namespace tumbra
