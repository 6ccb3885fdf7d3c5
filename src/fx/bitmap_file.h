// Windows bitmap files for the sprite sheets, so players can swap the game's art.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fx/surface.h"

namespace tumbra {

// The largest width or height a bitmap may have; anything bigger is taken for damage.
constexpr int kMaxBitmapSide = 4096;

// Writes the surface as an uncompressed 24-bit bitmap, through a temporary file renamed over
// the target. False when the file cannot be written or the surface is empty.
bool WriteBmp(const std::string& path, const Surface& surface);
// The bytes WriteBmp writes.
std::string EncodeBmp(const Surface& surface);

// Reads an uncompressed 24- or 32-bit bitmap, bottom-up or top-down. Anything else, or a file
// whose headers, offsets or sizes do not add up, gives nothing.
std::optional<Surface> ReadBmp(const std::string& path);
std::optional<Surface> DecodeBmp(std::string_view bytes);

}  // namespace tumbra
