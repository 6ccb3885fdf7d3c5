// Whole-file reading and writing for the game's text files. Bytes pass through unchanged
// (the files are Windows-1252); only line ends are interpreted when reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbra {

// What went wrong, as the file-error message shows it: the system's error number and text.
struct FileError {
  int number = 0;
  std::string description;
};

// Reads the file at path into lines, each without its line end. CR LF and LF both end a line;
// a last line without a line end counts, an empty file has no lines. On failure returns the
// error and leaves lines empty.
std::optional<FileError> ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Replaces the file at path with bytes. They go to a new temporary file in the same folder
// first, which is then renamed over the target, so a crash or a full disk leaves either the old
// file or the new one, never half of one. On failure the target is untouched and the temporary
// file is removed.
std::optional<FileError> WriteFileReplacing(const std::string& path, std::string_view bytes);

}  // namespace tumbra
