// The 50 ms game loop and the title screen it rebuilds.
#pragma once

namespace tumbra {

struct Game;

void GameTimerTick(Game& g);
void BuildTitleScreen(Game& g);

}  // namespace tumbra
