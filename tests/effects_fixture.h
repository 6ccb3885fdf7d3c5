// A game on the scripted desktop with a map from text, the still map filled with one colour
// and small synthetic sprite sheets whose every sprite has a colour that tells what it is.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/game.h"
#include "map_text.h"
#include "platform/scripted_platform.h"

namespace tumbra::testing {

constexpr std::uint32_t kStillMap = 0x404040;
constexpr std::uint32_t kShadowColour = 0x00bb00;
// The debris colour of shape s in colour row k.
constexpr std::uint32_t BallColour(int shape, int row) {
  return 0xaa0000u | static_cast<std::uint32_t>(shape << 8) | static_cast<std::uint32_t>(row);
}
// The wave colour of frame f of shape s.
constexpr std::uint32_t WaveColour(int frame, int shape) {
  return 0x0000c0u | static_cast<std::uint32_t>(frame << 16) | static_cast<std::uint32_t>(shape << 8);
}

inline void Fill(Surface& s, int x, int y, int w, int h, std::uint32_t colour) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) s.SetPixel(x + i, y + j, colour);
}

// 70 x 105 in the debris layout. Masks are black (opaque), so a drawn sprite shows its colour
// image exactly. The two shadows share the left edge and overlapping rows: the small one is
// three rows of shadow colour, the large one two rows of it over a black row.
inline Surface SyntheticBallSheet() {
  Surface sheet(70, 105);
  sheet.Clear(0xffffff);
  for (int shape = 1; shape <= 10; ++shape) {
    const int x = 7 * (shape - 1), size = shape > 4 ? 7 : 5;
    for (int row = 0; row <= 12; ++row) Fill(sheet, x, 7 * row, size, size, BallColour(shape, row));
    Fill(sheet, x, 91, size, size, 0);
  }
  Fill(sheet, 0, 97, 7, 3, kShadowColour);
  Fill(sheet, 0, 100, 7, 4, 0);
  return sheet;
}

// 25 x 20 in the wave layout.
inline Surface SyntheticWaveSheet() {
  Surface sheet(25, 20);
  for (int shape = 0; shape <= 9; ++shape) {
    for (int frame = 1; frame <= 5; ++frame) {
      Fill(sheet, 5 * (frame - 1), 2 * shape, 5, 1, WaveColour(frame, shape));
      Fill(sheet, 5 * (frame - 1), 2 * shape + 1, 5, 1, 0);
    }
  }
  return sheet;
}

class EffectsFixture : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kSeed = 11;
  ScriptedPlatform platform;
  Game game{platform, kSeed};

  void SetUp() override { game.state.AppState = kAppPlaying; }

  void UseMap(const std::vector<std::string>& rows) {
    *game.map = maptext::MapFromText(rows);
    const int w = game.map->Xsize() * 8, h = game.map->Ysize() * 8;
    game.gfx.MapBuffer.Resize(w, h);
    game.gfx.MapBuffer.Clear(kStillMap);
    game.gfx.PicBuffer.Resize(w, h);
    game.gfx.BallPic = SyntheticBallSheet();
    game.gfx.WaterPic = SyntheticWaveSheet();
  }
  // A map of one country, `w` x `h` cells.
  void UseLand(int w, int h) { UseMap(std::vector<std::string>(h, std::string(w, '1'))); }
  void UseWater(int w, int h) { UseMap(std::vector<std::string>(h, std::string(w, 'a'))); }

  Ball& BallAt(int slot) { return game.fx.Balls[slot]; }
  int AliveBalls() const {
    int n = 0;
    for (int i = 1; i <= kNumBalls; ++i) n += game.fx.Balls[i].Enabled != 0;
    return n;
  }
  int PlayingWaves() const {
    int n = 0;
    for (int i = 1; i <= kNumWaves; ++i) n += game.fx.Waves[i].Enabled != 0;
    return n;
  }
  // Pixels of the frame that differ from the still map.
  int ChangedPixels() const {
    const auto& pic = game.gfx.PicBuffer.Pixels();
    int n = 0;
    for (std::uint32_t p : pic) n += p != kStillMap;
    return n;
  }
};

}  // namespace tumbra::testing
