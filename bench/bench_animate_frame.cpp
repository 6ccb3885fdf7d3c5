// One animation frame on a full-size map (912 x 640 pixels) with the debris pool and the wave
// pool full: the still map copied, 500 particles moved and drawn with their shadows, 100 crests.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/game.h"
#include "fx/debris.h"
#include "fx/debris_frame.h"
#include "platform/scripted_platform.h"

namespace {

using namespace tumbra;

// Land with a lake in every fourth block of 8 x 8 cells.
void FillMap(Map& map) {
  map.SetDimensions(Map::kGridWidth, Map::kGridHeight);
  map.RedimensionStuff(1, Map::kFirstWaterCode + 1);
  for (int x = 1; x <= Map::kGridWidth; ++x) {
    for (int y = 1; y <= Map::kGridHeight; ++y) {
      const bool water = ((x - 1) / 8 + (y - 1) / 8) % 4 == 0;
      map.SetCell(x, y, water ? Map::kFirstWaterCode : 1);
    }
  }
}

// A sheet with every pixel set, so masks and colours both change the frame.
Surface Patterned(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.SetPixel(x, y, static_cast<std::uint32_t>(x * 0x10101 + y * 0x3));
  return s;
}

void BM_AnimateFrame(benchmark::State& state) {
  ScriptedPlatform platform;
  Game g(platform, 1);
  FillMap(*g.map);
  const int w = Map::kGridWidth * 8, h = Map::kGridHeight * 8;
  g.gfx.MapBuffer = Patterned(w, h);
  g.gfx.PicBuffer.Resize(w, h);
  g.gfx.BallPic = Patterned(70, 105);
  g.gfx.WaterPic = Patterned(25, 20);

  // Explosions all over the map, each a few frames into its flight.
  for (int k = 0; k < 10; ++k) {
    const std::int16_t kind = k % 2 == 0 ? 4 : 7;
    SpawnDebris(g, 50, 60 + 80 * k, 80 + 45 * k, 60, 35, 60, kind, static_cast<std::int16_t>(k + 1));
  }
  for (int n = 0; n < 3; ++n) AnimateFrame(g);
  // Fill whatever the first frames freed, then every wave slot with a visible crest.
  SpawnDebris(g, kNumBalls, 450, 300, 60, 35, 60, 4, 5);
  for (int i = 1; i <= kNumWaves; ++i) {
    Wave& wv = g.fx.Waves[i];
    wv = Wave{(i * 37) % (w - 5), (i * 53) % h, 1.0e6f, 0, static_cast<std::int16_t>(1 + i % 5),
              static_cast<std::int16_t>(i % 10), -1};
  }
  const EffectsState start = g.fx;

  std::int64_t alive = 0;
  for (auto _ : state) {
    // Every frame starts from the same full pools; the restore is not timed.
    state.PauseTiming();
    g.fx = start;
    state.ResumeTiming();
    AnimateFrame(g);
    benchmark::DoNotOptimize(g.gfx.PicBuffer.Data());
    state.PauseTiming();
    for (int i = 1; i <= kNumBalls; ++i) alive += g.fx.Balls[i].Enabled != 0;
    state.ResumeTiming();
  }
  state.counters["alive_after"] =
      benchmark::Counter(static_cast<double>(alive), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AnimateFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
