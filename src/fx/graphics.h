// The picture buffers of the main window: the three sprite sheets, the ocean texture, the still
// map and the frame shown.
#pragma once

#include <array>

#include "base/colors.h"
#include "fx/surface.h"

namespace tumbra {

struct Graphics {
  Surface LandMap{608, 128};  // map tiles, fillets, marks, digits, piers, icons
  Surface BallPic{70, 105};   // debris sprites and shadows
  Surface WaterPic{25, 20};   // wave crests and splashes
  Surface Ocean;              // map size; its top-left 200 x 150 block is the water texture
  Surface MapBuffer;          // map size: ocean plus land, the still map
  Surface PicBuffer;          // map size: the frame shown, still map plus debris and waves
  // The six ocean shades, indexed 1..6.
  std::array<Rgb, 7> WaterColors{};
};

}  // namespace tumbra
