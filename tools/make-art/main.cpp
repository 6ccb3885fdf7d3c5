// Writes the game's art into a folder as bitmaps: the three sprite sheets the game reads and the
// program icon. Usage: make-art FOLDER
#include <cstdio>
#include <string>

#include "assets/art/art.h"
#include "app/art_files.h"
#include "fx/bitmap_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-art FOLDER\n");
    return 2;
  }
  std::string folder = argv[1];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  struct Output {
    const char* name;
    tumbra::Surface picture;
  };
  const Output outputs[] = {
      {tumbra::kLandMapFile, tumbra::MakeLandMapSheet()},
      {tumbra::kBallPicFile, tumbra::MakeBallSheet()},
      {tumbra::kWaterPicFile, tumbra::MakeWaveSheet()},
      {"Tumbra-icon.bmp", tumbra::MakeProgramIcon(64)},
  };
  for (const Output& o : outputs) {
    if (!tumbra::WriteBmp(folder + o.name, o.picture)) {
      std::fprintf(stderr, "make-art: cannot write %s%s\n", folder.c_str(), o.name);
      return 1;
    }
  }
  return 0;
}
