// Connects the Qt desktop, the engine and the main window.
#pragma once

namespace tumbra {

struct Game;
class MainWindow;
class QtPlatform;

// Timer ticks go to the engine, model changes to the window.
void WireApp(QtPlatform& platform, Game& game, MainWindow& window);

}  // namespace tumbra
