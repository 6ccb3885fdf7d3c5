// The title screen's fireworks: an explosion at a random land cell every 8 seconds.
#pragma once

namespace tumbra {

struct GameScene;

// The game-loop step while the title screen shows.
void TitleExplosionTick(GameScene& g);

}  // namespace tumbra
