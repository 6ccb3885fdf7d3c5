// The water under the map: a random blue texture painted once and tiled under the land.
#pragma once

namespace tumbra {

struct GameScene;
struct Graphics;
class Random;

constexpr int kOceanBlockW = 200;
constexpr int kOceanBlockH = 150;

// The six ocean shades, WaterColors 1..6.
void SetOceanShades(Graphics& gfx);
// A shade 1..6, mostly the darker 5.
int GetWaterColor(Random& rng);
// Ocean, MapBuffer and PicBuffer at the map's size. Ocean keeps its texture block, tiled anew.
void SizePictures(GameScene& g);
// Paints the texture block pixel by pixel in PicBuffer (display draws only) and tiles it over
// Ocean.
void CreateOcean(GameScene& g);
// Lays the texture block of Ocean over the whole of MapBuffer.
void DrawBkg(GameScene& g);

}  // namespace tumbra
