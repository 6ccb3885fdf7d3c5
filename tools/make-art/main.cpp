// Writes the game's art into a folder as bitmaps: the three sprite sheets the game reads and the
// program icon. With --icons, writes the program icon instead as the desktop's icon theme lays it
// out: FOLDER/NxN/apps/tumbra.png for each standard size.
// Usage: make-art FOLDER | make-art --icons FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "assets/art/art.h"
#include "app/art_files.h"
#include "fx/bitmap_file.h"
#include "fx/png_file.h"

namespace {

int WriteIcons(std::string folder) {
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    const std::string apps = folder + "/" + dim + "/apps";
    std::error_code ec;
    std::filesystem::create_directories(apps, ec);
    if (!tumbra::WritePng(apps + "/tumbra.png", tumbra::MakeProgramIcon(size))) {
      std::fprintf(stderr, "make-art: cannot write %s/tumbra.png\n", apps.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--icons") return WriteIcons(argv[2]);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-art FOLDER | make-art --icons FOLDER\n");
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
