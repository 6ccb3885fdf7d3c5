// Debris: showers of particles thrown up from a point of the map. They live in the fixed pool
// of EffectsState and draw from the display generator only, so they never change a game.
#pragma once

#include <cstdint>

namespace tumbra {

struct GameScene;

// Throws `count` particles from map-picture pixel (x, y). lift -1 is the computer's marker
// (a fixed throw); shapeKind picks the sprites: 5 flame, 6 cone, 7 stars, 9 crosses, any other
// k blobs 1..k. Particles beyond the free slots are dropped.
void SpawnDebris(GameScene& g, std::int32_t count, std::int32_t x, std::int32_t y, std::int32_t lift,
                 std::int32_t spread, std::int32_t elasticPct, std::int16_t shapeKind,
                 std::int16_t colour);

// Frees every slot.
void ResetBalls(GameScene& g);

// True when no particle that the animation moves is still alive.
bool DebrisSettled(const GameScene& g);

// The slots the animation moves: all of them, or only the first two (the markers) while
// Explosions is off.
int AnimatedBallSlots(const GameScene& g);

}  // namespace tumbra
