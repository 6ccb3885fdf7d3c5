// The debris particles and ocean waves: fixed pools, free slots marked by Enabled = 0.
#pragma once

#include <array>
#include <cstdint>

namespace tumbra {

struct Ball {
  float Xpos = 0, Ypos = 0, Xvel = 0, Yvel = 0, Ystart = 0, Ytilt = 0, Ytiltvel = 0, Yshadow = 0;
  float Elastic = 0;
  std::int16_t Shape = 1;
  std::int16_t Color = 0;
  std::int16_t Enabled = 0;  // -1 alive, 0 free
};

struct Wave {
  std::int32_t Xpos = 0, Ypos = 0;
  float Speed = 0, Count = 0;
  std::int16_t Frame = 0;
  std::int16_t Shape = 0;
  std::int16_t Enabled = 0;  // -1 playing, 0 free
};

constexpr int kNumBalls = 500;
constexpr int kNumWaves = 100;

struct EffectsState {
  std::array<Ball, kNumBalls + 1> Balls{};  // slots 1..500
  std::array<Wave, kNumWaves + 1> Waves{};  // slots 1..100
};

}  // namespace tumbra
