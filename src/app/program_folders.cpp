/*
 * Settles where the program reads and writes, and fills the user's Maps folder from the shipped
 * one. ChooseProgramFolders starts with both folders equal and moves the user folder only once the
 * data folder has proved writable. OfferShippedMaps takes that result and uses the equality as its
 * sign that there is nothing to copy.
 */
#include "app/program_folders.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace tumbra {

namespace {

namespace fs = std::filesystem;

std::string WithSlash(const std::string& folder) {
  // An empty name means the current folder; adding just a slash would name the root instead.
  if (folder.empty()) return "./";
  if (folder.back() == '/') return folder;
  return folder + "/";
}

bool IsShippedFile(const fs::path& file) {
  const std::string extension = file.extension().string();
  // The comparison is case-sensitive, so "A.MAP" is not copied.
  return extension == ".map" || extension == ".sav";
}

}  // namespace

bool CanWriteFolder(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  const fs::path probe = fs::path(folder) / ".tumbra-write-check";
  {
    // The inner block closes the stream before the removal below, since Windows does not delete a
    // file that is still open this way.
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    if (!out) return false;
  }
  fs::remove(probe, ec);
  return true;
}

ProgramFolders ChooseProgramFolders(const std::string& programFolder, const std::string& userData,
                                    bool programFolderWritable) {
  ProgramFolders folders;
  folders.program = WithSlash(programFolder);
  folders.user = folders.program;
  if (userData.empty() || programFolderWritable) return folders;
  std::error_code ec;
  const fs::path maps = fs::path(userData) / "Maps";
  fs::create_directories(maps, ec);
  // The folder itself is tested rather than the result of creating it, so one that already existed
  // counts as well.
  if (!fs::is_directory(maps, ec) || !CanWriteFolder(userData)) return folders;
  folders.user = WithSlash(userData);
  return folders;
}

void OfferShippedMaps(const ProgramFolders& folders) {
  if (folders.user == folders.program) return;
  std::error_code ec;
  const fs::path shipped = fs::path(folders.program) / "Maps";
  const fs::path mine = fs::path(folders.user) / "Maps";
  // A missing Maps folder sets `ec`, and the loop ends before its first pass without throwing.
  for (fs::directory_iterator it(shipped, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || !IsShippedFile(it->path())) continue;
    const fs::path target = mine / it->path().filename();
    // A separate error code keeps one failed copy from ending the loop through `ec`.
    std::error_code copyError;
    fs::copy_file(it->path(), target, fs::copy_options::skip_existing, copyError);
  }
}

}  // namespace tumbra
