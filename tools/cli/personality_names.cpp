/*
 * Finds a personality's number by folding the typed text and each table name to the same form and
 * comparing the results.
 */
#include "tools/cli/personality_names.h"

#include <cctype>

#include "ai/personality.h"

namespace tumbra::cli {

namespace {

std::string Folded(const std::string& name) {
  std::string folded;
  // tolower needs a value that fits unsigned char, so a negative char is converted first.
  for (const char c : name)
    if (c != ' ') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

}  // namespace

int PersonalityNamed(const std::string& name) {
  if (name.empty()) return 0;
  const auto& names = PersonalityNames();
  for (int i = kStonewall; i <= kLastCustom; ++i)
    if (Folded(names[i]) == Folded(name)) return i;
  return 0;
}

}  // namespace tumbra::cli
