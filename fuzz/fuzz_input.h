// What the file-reader harnesses share: the input written to a file of this process's own, in
// memory where the system has a memory file system, for the readers that take a path.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace tumbra::fuzz {

// Removes `path`, a file or a folder, when the process exits normally, so that a run of many
// processes leaves nothing behind in memory or on disk.
inline void RemoveAtExit(const std::string& path) {
  static std::set<std::string> paths;
  if (paths.empty()) {
    std::atexit([] {
      std::error_code ignored;
      for (const std::string& p : paths) std::filesystem::remove_all(p, ignored);
    });
  }
  paths.insert(path);
}

// Where a harness keeps its files: in memory where the system has a memory file system.
inline std::string ScratchFolder() {
  if (access("/dev/shm", W_OK) == 0) return "/dev/shm";
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

// Writes the bytes to "<folder>/tumbra-fuzz-<pid>-<name>" and returns that path; aborts when
// it cannot, since a harness that reads nothing would only pretend to run.
inline std::string WriteInput(const std::uint8_t* data, std::size_t size, const char* name) {
  static const std::string folder = ScratchFolder();
  const std::string path =
      folder + "/tumbra-fuzz-" + std::to_string(getpid()) + "-" + std::string(name);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  RemoveAtExit(path);
  return path;
}

// A check of what a reader accepted; a broken promise is a crash the fuzzer keeps.
inline void Expect(bool holds) {
  if (!holds) std::abort();
}

}  // namespace tumbra::fuzz
