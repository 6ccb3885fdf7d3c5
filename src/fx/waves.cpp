#include "fx/waves.h"

#include "fx/game_scene.h"

namespace tumbra {

namespace {

constexpr int kLastFrame = 5;
constexpr int kSpriteWidth = 5;
// A free slot starts a crest about once in 50 ticks.
constexpr float kCrestChance = 0.02f;

void DrawWave(Surface& dest, const Surface& sheet, const Wave& w) {
  const int column = kSpriteWidth * (w.Frame - 1);
  DrawSprite(dest, w.Xpos, w.Ypos, kSpriteWidth, 1, sheet, column, 2 * w.Shape + 1, column,
             2 * w.Shape);
}

// Advances a playing crest by one tick; frees it after its last frame.
void AdvanceWave(GameScene& g, Wave& w) {
  w.Count += 1;
  if (w.Count >= w.Speed) {
    w.Count -= w.Speed;
    ++w.Frame;
  }
  if (w.Frame > kLastFrame) {
    w.Enabled = 0;
  } else if (w.Frame >= 1) {
    DrawWave(g.gfx.PicBuffer, g.gfx.WaterPic, w);
  }
}

// Tries a random cell; only water gets a crest.
void MaybeStartCrest(GameScene& g, Wave& w) {
  Random& view = g.viewRng;
  const Map& map = *g.map;
  std::int32_t x = Int(view.Draw() * map.Xsize()) + 1;
  std::int32_t y = Int(view.Draw() * map.Ysize()) + 1;
  if (map.Grid(x, y) < kWaterCodeBase) return;
  w.Enabled = -1;
  w.Frame = 0;
  w.Count = 0;
  w.Speed = static_cast<float>(view.Draw() * 3 + 1);
  w.Shape = static_cast<std::int16_t>(Int(view.Draw() * 8));
  w.Xpos = Int(view.Draw() * 3) + (x - 1) * 8;
  w.Ypos = Int(view.Draw() * 7) + (y - 1) * 8;
}

}  // namespace

void AnimateWaves(GameScene& g) {
  for (int i = 1; i <= kNumWaves; ++i) {
    Wave& w = g.fx.Waves[i];
    // Every slot draws, playing or not, so the chance of a crest is the same for each.
    const float r = static_cast<float>(g.viewRng.Draw());
    if (w.Enabled != 0) {
      AdvanceWave(g, w);
    } else if (r < kCrestChance) {
      MaybeStartCrest(g, w);
    }
  }
}

void StartSplash(GameScene& g, std::int32_t x, std::int32_t y) {
  if (g.state.Settings.Waves == 0) return;
  for (int i = 1; i <= kNumWaves; ++i) {
    Wave& w = g.fx.Waves[i];
    if (w.Enabled != 0) continue;
    w.Enabled = -1;
    w.Frame = 0;
    w.Count = 0;
    w.Speed = static_cast<float>(g.viewRng.Draw() * 5 + 1);
    w.Shape = static_cast<std::int16_t>(8 + Int(2 * g.viewRng.Draw()));
    w.Xpos = x;
    w.Ypos = y;
    return;
  }
}

void ResetWaves(GameScene& g) {
  for (Wave& w : g.fx.Waves) w.Enabled = 0;
}

}  // namespace tumbra
