// The 50 ms game loop and the title screen it rebuilds.
#pragma once

namespace tumbra {

struct Game;

void GameTimerTick(Game& g);
void BuildTitleScreen(Game& g);
// The game itself, once a tick while AppState is 6: passes over slots that are out, waits for
// an event, ends a won game, and leaves each phase to its player.
void PlayTick(Game& g);

}  // namespace tumbra
