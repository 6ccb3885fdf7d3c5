#include "fx/ocean.h"

#include <algorithm>

#include "fx/game_scene.h"

namespace tumbra {

namespace {

// Copies the block at (0, 0) of src to every (200 i, 150 j) of dest within width x height.
void TileBlock(Surface& dest, const Surface& src, int width, int height) {
  for (int x = 0; x <= width; x += kOceanBlockW)
    for (int y = 0; y <= height; y += kOceanBlockH)
      BlockTransfer(dest, x, y, kOceanBlockW, kOceanBlockH, src, 0, 0, RasterOp::Copy);
}

}  // namespace

void SetOceanShades(Graphics& gfx) {
  gfx.WaterColors = {Rgb{0, 0, 0},      Rgb{16, 16, 239}, Rgb{32, 32, 255}, Rgb{64, 64, 255},
                     Rgb{0, 0, 255},    Rgb{0, 0, 224},   Rgb{0, 0, 208}};
}

int GetWaterColor(Random& rng) {
  const double r = rng.Draw();
  if (r < 0.1) return 1;
  if (r < 0.2) return 2;
  if (r < 0.3) return 3;
  if (r < 0.4) return 4;
  if (r < 0.9) return 5;
  return 6;
}

void SizePictures(GameScene& g) {
  const int w = g.map->Xsize() * 8, h = g.map->Ysize() * 8;
  Graphics& gfx = g.gfx;
  // Resizing clears a buffer, but the texture is painted only once: carry it over.
  Surface block(kOceanBlockW, kOceanBlockH);
  BlockTransfer(block, 0, 0, kOceanBlockW, kOceanBlockH, gfx.Ocean, 0, 0, RasterOp::Copy);
  gfx.Ocean.Resize(w, h);
  TileBlock(gfx.Ocean, block, w, h);
  gfx.MapBuffer.Resize(w, h);
  gfx.PicBuffer.Resize(w, h);
}

void CreateOcean(GameScene& g) {
  Graphics& gfx = g.gfx;
  // Painted in PicBuffer, or aside when the buffers are not sized yet, so the texture is whole.
  Surface scratch;
  const bool fits = gfx.PicBuffer.Width() > kOceanBlockW && gfx.PicBuffer.Height() > kOceanBlockH;
  if (!fits) scratch.Resize(kOceanBlockW + 1, kOceanBlockH + 1);
  Surface& paint = fits ? gfx.PicBuffer : scratch;
  for (int x = 0; x <= kOceanBlockW; ++x)
    for (int y = 0; y <= kOceanBlockH; ++y)
      paint.SetPixel(x, y, PackRgb(gfx.WaterColors[GetWaterColor(g.viewRng)]));
  // Ocean always holds the whole block: the map's buffers copy it from there.
  if (gfx.Ocean.Width() < kOceanBlockW || gfx.Ocean.Height() < kOceanBlockH)
    gfx.Ocean.Resize(std::max(gfx.Ocean.Width(), kOceanBlockW),
                     std::max(gfx.Ocean.Height(), kOceanBlockH));
  TileBlock(gfx.Ocean, paint, gfx.Ocean.Width(), gfx.Ocean.Height());
}

void DrawBkg(GameScene& g) {
  TileBlock(g.gfx.MapBuffer, g.gfx.Ocean, g.gfx.MapBuffer.Width(), g.gfx.MapBuffer.Height());
}

}  // namespace tumbra
