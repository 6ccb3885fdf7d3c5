#include "storage/map_file_name.h"

#include <string>


namespace tumbra {

std::string BaseName(const std::string& path) {
  // Files written on Windows name their folders with "\"; both count here.
  const std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return path;
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return path.substr(slash + 1);
  if (dot > slash) return path.substr(slash + 1, dot - slash - 1);
  return path;
}

}  // namespace tumbra
