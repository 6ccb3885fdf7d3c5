// The title picture's cells: the game's name in block letters and the emblem.
#pragma once

#include <span>
#include <string_view>

namespace tumbra {

// The rows of the picture for a resolution: 64 x 36 cells at 1, 80 x 38 otherwise.
std::span<const std::string_view> TitlePicture(int resolution);

}  // namespace tumbra
