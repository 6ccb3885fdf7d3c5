// The game as the effects see it: the rules' part of the game object with the picture buffers,
// the sprite sheets and the debris and wave pools.
#pragma once

#include "fx/effects_state.h"
#include "fx/graphics.h"
#include "rules/game_core.h"

namespace tumbra {

struct GameScene : GameCore {
  using GameCore::GameCore;

  // Picture buffers and sprite sheets, and the debris and wave pools.
  Graphics gfx;
  EffectsState fx;
};

}  // namespace tumbra
