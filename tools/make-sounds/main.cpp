// make-sounds FOLDER: writes every sound effect of the game into FOLDER (created if missing).
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "assets/sound/sounds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-sounds FOLDER\n");
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(argv[1], ec);
  if (ec) {
    std::fprintf(stderr, "make-sounds: cannot create %s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }
  if (const auto error = tumbra::WriteSoundFiles(argv[1])) {
    std::fprintf(stderr, "make-sounds: %d - %s\n", error->number, error->description.c_str());
    return 1;
  }
  return 0;
}
