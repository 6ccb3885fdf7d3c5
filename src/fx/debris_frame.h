// One animation frame: the still map, then debris with its shadows, then the ocean waves,
// composed in PicBuffer and shown.
#pragma once

namespace tumbra {

struct GameScene;

// Moves the debris one tick, composes the frame and has the window show it.
void AnimateFrame(GameScene& g);

// The animation timer: frames run only on the title screen, in a game, or while a window holds
// it; in other states the debris freezes.
void BallTimerTick(GameScene& g);

}  // namespace tumbra
