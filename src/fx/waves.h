// Ocean waves: small crests that come and go on the water, and the splashes of debris landing
// in it. A fixed pool of 100; all draws come from the display generator.
#pragma once

#include <cstdint>

namespace tumbra {

struct GameScene;

// One animation tick of every slot, drawn into PicBuffer.
void AnimateWaves(GameScene& g);

// A splash at map-picture pixel (x, y) in the first free slot; nothing while Waves is off.
void StartSplash(GameScene& g, std::int32_t x, std::int32_t y);

// Frees every slot.
void ResetWaves(GameScene& g);

}  // namespace tumbra
