#include "fx/debris_frame.h"

#include <cmath>

#include "fx/game_scene.h"
#include "fx/debris.h"
#include "fx/waves.h"

namespace tumbra {

namespace {

// Sprite sheet layout: a column of 7 pixels per shape, colour rows 7 apart.
constexpr int kColumn = 7;
constexpr int kMaskRow = 91;
constexpr int kSmallShadowRow = 97, kLargeShadowRow = 98;
constexpr int kSmallShadowMaskRow = 100, kLargeShadowMaskRow = 101;

bool Large(const Ball& b) { return b.Shape > 4; }

// The flame marks where a computer player acted as it comes down; the cone, as it goes up.
bool Visible(const Ball& b) {
  if (b.Shape == 5) return b.Yvel > 0;
  if (b.Shape == 6) return b.Yvel < 0;
  return true;
}

void MoveBall(GameScene& g, Ball& b, float width, float height) {
  b.Yvel += 1.0f;
  b.Ytilt += b.Ytiltvel;
  if (b.Xpos < 0 || b.Xpos > width - 5 || b.Yshadow < 0 || b.Ypos + b.Ytilt + b.Ytiltvel > height) {
    b.Enabled = 0;
    return;
  }
  const float y0 = b.Ypos;
  b.Xpos += b.Xvel;
  b.Ypos += b.Yvel;
  const std::int32_t sh = Nearest(Int(b.Ystart - y0) + Int(y0 + b.Ytilt) + 2);
  if (b.Ypos > b.Ystart) {
    b.Ypos = b.Ystart;
    b.Yvel = -b.Yvel * b.Elastic;
    if (std::fabs(b.Yvel) < 0.5f) b.Enabled = 0;
    // Debris that comes down on water is gone, and leaves a splash even when it came to rest.
    std::int32_t cx = Nearest((b.Xpos - 2) / 8 + 1);
    std::int32_t cy = Nearest((sh - 2) / 8.0 + 1);
    if (g.map->Grid(cx, cy) >= kWaterCodeBase) {
      b.Enabled = 0;
      StartSplash(g, Int(b.Xpos), sh);
    }
  }
  b.Yshadow = static_cast<float>(sh);
}

// Both shadows sit at the left edge of the sheet, one for all shapes of their size.
void DrawShadow(Surface& dest, const Surface& sheet, const Ball& b) {
  const int x = Int(b.Xpos);
  const int y = Int(b.Yshadow);
  if (Large(b)) {
    DrawSprite(dest, x - 2, y + 5, 7, 3, sheet, 0, kLargeShadowMaskRow, 0, kLargeShadowRow);
  } else {
    DrawSprite(dest, x, y, 5, 3, sheet, 0, kSmallShadowMaskRow, 0, kSmallShadowRow);
  }
}

void DrawBall(Surface& dest, const Surface& sheet, const Ball& b) {
  const int column = kColumn * (b.Shape - 1);
  const int y = Int(b.Ytilt + b.Ypos);
  const int colourRow = kColumn * b.Color;
  if (Large(b)) {
    DrawSprite(dest, Int(b.Xpos) - 2, y, 7, 7, sheet, column, kMaskRow, column, colourRow);
  } else {
    DrawSprite(dest, Int(b.Xpos), y, 5, 5, sheet, column, kMaskRow, column, colourRow);
  }
}

void ShowStillMap(Graphics& gfx) {
  Surface& pic = gfx.PicBuffer;
  const Surface& still = gfx.MapBuffer;
  // A copy of the same size covers every pixel; only a mismatch leaves anything to clear.
  if (pic.Width() != still.Width() || pic.Height() != still.Height()) pic.Clear();
  BlockTransfer(pic, 0, 0, still.Width(), still.Height(), still, 0, 0, RasterOp::Copy);
}

}  // namespace

void AnimateFrame(GameScene& g) {
  Graphics& gfx = g.gfx;
  ShowStillMap(gfx);

  auto& balls = g.fx.Balls;
  const int slots = AnimatedBallSlots(g);
  const float width = static_cast<float>(g.map->Xsize() * 8);
  const float height = static_cast<float>(g.map->Ysize() * 8);
  for (int i = 1; i <= slots; ++i) {
    if (balls[i].Enabled != 0) MoveBall(g, balls[i], width, height);
  }
  // All shadows first, so no shadow falls over another particle.
  for (int i = 1; i <= slots; ++i) {
    const Ball& b = balls[i];
    if (b.Enabled != 0 && Visible(b)) DrawShadow(gfx.PicBuffer, gfx.BallPic, b);
  }
  for (int i = 1; i <= slots; ++i) {
    const Ball& b = balls[i];
    if (b.Enabled != 0 && Visible(b)) DrawBall(gfx.PicBuffer, gfx.BallPic, b);
  }

  if (g.state.Settings.Waves != 0) AnimateWaves(g);
  g.platform.PaintMap();
}

void BallTimerTick(GameScene& g) {
  const std::int16_t s = g.state.AppState;
  if (s == kAppTitle || s == kAppWindowHolds || s == kAppPlaying) AnimateFrame(g);
}

}  // namespace tumbra
