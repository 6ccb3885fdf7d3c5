#include "platform/qt_file_filter.h"

#include <vector>

namespace tumbra {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// Qt takes the patterns from the last parentheses of a description, so a description's own
// "(.map)" gives way to the pattern.
std::string Description(std::string text) {
  const std::size_t open = text.rfind(" (");
  if (open != std::string::npos && !text.empty() && text.back() == ')') text.resize(open);
  return text;
}

}  // namespace

std::string QtFileFilter(const std::string& pairs) {
  const std::vector<std::string> parts = Split(pairs, '|');
  std::string out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    // "*.*" means every file, with or without a dot in its name.
    const std::string pattern = parts[i + 1] == "*.*" ? "*" : parts[i + 1];
    if (!out.empty()) out += ";;";
    out += Description(parts[i]) + " (" + pattern + ")";
  }
  return out;
}

std::string DefaultSuffix(const std::string& pairs) {
  const std::vector<std::string> parts = Split(pairs, '|');
  if (parts.size() < 2) return "";
  const std::string& pattern = parts[1];
  if (pattern.rfind("*.", 0) != 0) return "";
  const std::string suffix = pattern.substr(2);
  return suffix.find_first_of("*?;") == std::string::npos ? suffix : "";
}

}  // namespace tumbra
