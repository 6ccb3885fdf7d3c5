// The water under the map: a random blue texture painted once and tiled under the land.
#pragma once

namespace tumbra {

struct Game;
struct Graphics;
class Random;

constexpr int kOceanBlockW = 200;
constexpr int kOceanBlockH = 150;

// The six ocean shades, WaterColors 1..6.
void SetOceanShades(Graphics& gfx);
// A shade 1..6, mostly the darker 5.
int GetWaterColor(Random& rng);
// Ocean, MapBuffer and PicBuffer at the map's size. Ocean keeps its texture block, tiled anew.
void SizePictures(Game& g);
// Paints the texture block pixel by pixel in PicBuffer (display draws only) and tiles it over
// Ocean.
void CreateOcean(Game& g);
// Lays the texture block of Ocean over the whole of MapBuffer.
void DrawBkg(Game& g);

}  // namespace tumbra
