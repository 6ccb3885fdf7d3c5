#include "storage/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace tumbra {

namespace {

FileError ErrorFromErrno(int number) {
  // Some failures (a short write on a stream) leave errno unset; still report something true.
  if (number == 0) number = EIO;
  return FileError{number, std::strerror(number)};
}

FileError ErrorFromCode(const std::error_code& code) {
  return FileError{code.value(), code.message()};
}

// Closes the stream whatever happens.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos) end = bytes.size();
    std::size_t stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    lines.emplace_back(bytes, start, stop - start);
    start = next;
  }
  return lines;
}

}  // namespace

std::optional<FileError> ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  errno = 0;
  std::FILE* raw = std::fopen(path.c_str(), "rb");
  if (raw == nullptr) return ErrorFromErrno(errno);
  std::unique_ptr<std::FILE, FileCloser> file(raw);

  std::string bytes;
  char buffer[16384];
  for (;;) {
    errno = 0;
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    bytes.append(buffer, got);
    if (got < sizeof buffer) {
      // A folder opens fine on some systems and fails only here.
      if (std::ferror(file.get())) return ErrorFromErrno(errno);
      break;
    }
  }
  lines = SplitLines(bytes);
  return std::nullopt;
}

std::optional<FileError> WriteFileReplacing(const std::string& path, std::string_view bytes) {
  // A fresh name beside the target, carrying this process's number: "x" refuses a name that is
  // already taken, so two writers never share a temporary file, and the leftovers of copies
  // that were killed while writing do not use up the names of the next one.
  std::string tempPath;
  std::FILE* raw = nullptr;
  const std::string stem = path + ".tmp" + std::to_string(getpid()) + "-";
  for (int attempt = 0; attempt < 100 && raw == nullptr; ++attempt) {
    tempPath = stem + std::to_string(attempt);
    errno = 0;
    raw = std::fopen(tempPath.c_str(), "wbx");
    if (raw == nullptr && errno != EEXIST) return ErrorFromErrno(errno);
  }
  if (raw == nullptr) return ErrorFromErrno(EEXIST);

  std::error_code ignored;
  errno = 0;
  // On disk before the rename: the name never points at bytes that are not there yet.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), raw) == bytes.size() &&
                       std::fflush(raw) == 0 && fsync(fileno(raw)) == 0;
  const int writeErrno = errno;
  errno = 0;
  const bool closed = std::fclose(raw) == 0;
  const int closeErrno = errno;
  if (!written || !closed) {
    std::filesystem::remove(tempPath, ignored);
    return ErrorFromErrno(!written ? writeErrno : closeErrno);
  }

  std::error_code code;
  std::filesystem::rename(tempPath, path, code);
  if (code) {
    std::filesystem::remove(tempPath, ignored);
    return ErrorFromCode(code);
  }
  return std::nullopt;
}

}  // namespace tumbra
