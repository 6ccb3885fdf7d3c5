/*
 * Fills the three sprite sheets, each from its bitmap if that can be read and has exactly the
 * expected width and height, otherwise from the function that makes it in memory.
 */
#include "app/art_files.h"

#include <string>

#include "assets/art/art.h"
#include "fx/bitmap_file.h"

namespace tumbra {
namespace {

Surface LoadSheet(const std::string& path, int width, int height, Surface (*make)()) {
  std::optional<Surface> read = ReadBmp(path);
  if (read && read->Width() == width && read->Height() == height) return std::move(*read);
  return make();
}

}  // namespace

void LoadArt(GameScene& g) {
  const std::string& folder = g.state.ProgramFolder;
  g.gfx.LandMap = LoadSheet(folder + kLandMapFile, 608, 128, MakeLandMapSheet);
  g.gfx.BallPic = LoadSheet(folder + kBallPicFile, 70, 105, MakeBallSheet);
  g.gfx.WaterPic = LoadSheet(folder + kWaterPicFile, 25, 20, MakeWaveSheet);
}

}  // namespace tumbra
