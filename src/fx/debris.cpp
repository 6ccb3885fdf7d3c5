/*
 * Starts particles in the pool and reports when they are done. SpawnDebris claims free slots, and
 * a nonzero Enabled marks a slot as taken until it is cleared. SpawnDebris and DebrisSettled both
 * take their slot limit from AnimatedBallSlots.
 */
#include "fx/debris.h"

#include "fx/game_scene.h"

namespace tumbra {

namespace {

constexpr std::int32_t kMarkerLift = -1;
constexpr float kMarkerThrow = -11.37f;

// Kinds 5 and 6 come back as they are, without a draw. Draw stays below 1, so 7 gives 7..10, 9
// gives 9 or 10, and 3 gives 1..3.
std::int16_t ShapeOf(std::int16_t shapeKind, Random& view) {
  switch (shapeKind) {
    case 5:
    case 6:
      return shapeKind;
    case 7:
      return static_cast<std::int16_t>(7 + Int(view.Draw() * 4));
    case 9:
      return static_cast<std::int16_t>(9 + Int(2 * view.Draw()));
    default:
      return static_cast<std::int16_t>(1 + Int(view.Draw() * shapeKind));
  }
}

}  // namespace

int AnimatedBallSlots(const GameScene& g) { return g.state.Settings.Explosions != 0 ? kNumBalls : 2; }

void SpawnDebris(GameScene& g, std::int32_t count, std::int32_t x, std::int32_t y, std::int32_t lift,
                 std::int32_t spread, std::int32_t elasticPct, std::int16_t shapeKind,
                 std::int16_t colour) {
  const bool marker = shapeKind == 5 || shapeKind == 6;
  if (g.state.Settings.Explosions == 0 && !marker) return;
  // With Explosions off only the first slots move; a particle parked beyond them would never
  // settle, so it is not spawned there.
  const int slots = AnimatedBallSlots(g);
  auto& balls = g.fx.Balls;
  Random& view = g.viewRng;
  // Sideways and tilt speeds lie evenly about zero: a spread of 10 makes s 2 and the speeds run
  // from -1 to just below 1.
  const double s = spread / 5.0;
  int slot = 1;
  for (std::int32_t n = 0; n < count; ++n) {
    while (slot <= slots && balls[slot].Enabled != 0) ++slot;
    if (slot > slots) return;  // pool full: the rest are dropped
    Ball& b = balls[slot];
    b.Enabled = -1;
    b.Xpos = static_cast<float>(x);
    b.Ypos = b.Ystart = static_cast<float>(y);
    b.Yshadow = static_cast<float>(y + 2);
    b.Ytilt = 0;
    const double r1 = view.Draw();
    const double r2 = view.Draw();
    b.Xvel = static_cast<float>(s * r1 - s / 2);
    b.Ytiltvel = static_cast<float>(s * r2 - s / 2);
    if (lift == kMarkerLift) {
      b.Yvel = kMarkerThrow;
    } else {
      const double r3 = view.Draw();
      // Negative is upwards. A lift of 60 gives speeds from -3 to just short of -23, so even the
      // smallest draw throws the particle up.
      b.Yvel = static_cast<float>(-(r3 * lift / 3 + lift / 20.0));
    }
    b.Elastic = static_cast<float>(elasticPct / 100.0);
    b.Color = colour;
    b.Shape = ShapeOf(shapeKind, view);
  }
}

void ResetBalls(GameScene& g) {
  for (Ball& b : g.fx.Balls) b.Enabled = 0;
}

bool DebrisSettled(const GameScene& g) {
  // Slots beyond the limit are not waited for, as a particle left there no longer moves.
  const int slots = AnimatedBallSlots(g);
  for (int i = 1; i <= slots; ++i) {
    if (g.fx.Balls[i].Enabled != 0) return false;
  }
  return true;
}

}  // namespace tumbra
