// The enabled states of the main window's menus and controls between games and during one.
#pragma once

namespace tumbra {

struct Game;

// Static captions of the side controls and the check marks the Preferences menu starts with.
void InitWindowModel(Game& g);
void SetupMenusForGameOver(Game& g);
void SetupMenusForGame(Game& g);

}  // namespace tumbra
