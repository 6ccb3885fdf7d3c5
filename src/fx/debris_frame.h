// One animation frame: the still map, then debris with its shadows, then the ocean waves,
// composed in PicBuffer and shown.
#pragma once

namespace tumbra {

struct Game;

// Moves the debris one tick, composes the frame and has the window show it.
void AnimateFrame(Game& g);

// The animation timer: frames run only on the title screen, in a game, or while a window holds
// it; in other states the debris freezes.
void BallTimerTick(Game& g);

}  // namespace tumbra
