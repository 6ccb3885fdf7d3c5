// Writing a surface as a PNG image (8-bit RGB, deflated by zlib), so rendered maps can be looked
// at with any viewer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fx/surface.h"

namespace tumbra {

// The checksum of a PNG chunk.
std::uint32_t Crc32(std::string_view bytes);

// The bytes of the PNG file for the surface; empty when it cannot be made.
std::string EncodePng(const Surface& image);
// Replaces the file at path with the image. False when the surface is empty or the write fails.
bool WritePng(const std::string& path, const Surface& image);

}  // namespace tumbra
