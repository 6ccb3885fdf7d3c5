// The name a map is known by: its file's name without folder or extension.
#pragma once

#include <string>

namespace tumbra {

// The file name of path without folder and extension; "/" and "\" both end a folder. A path
// without a folder, or whose last "." lies in a folder name, is returned whole.
std::string BaseName(const std::string& path);

}  // namespace tumbra
