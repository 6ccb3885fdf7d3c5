#include "app/name_characters.h"

#include <cstddef>
#include <vector>

#include "rules/player_name.h"

namespace tumbra {

std::string ForbiddenNameCharactersSentence() {
  // Marks that are easy to miss in a list are named; the others are shown as they are typed.
  std::vector<std::string> named, shown;
  for (int code = 0x21; code <= 0x7e; ++code) {
    const char c = static_cast<char>(code);
    if (!IsForbiddenNameChar(c)) continue;
    if (c == '"')
      named.push_back("double quotes (\")");
    else if (c == ',')
      named.push_back("commas (,)");
    else
      shown.push_back(std::string(1, c));
  }
  std::vector<std::string> items = named;
  items.insert(items.end(), shown.begin(), shown.end());
  // Control characters are refused as well; of them a player could only meet the tab.
  if (IsForbiddenNameChar('\t')) items.push_back("tabs");
  std::string sentence = "A name may not contain ";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) sentence += i + 1 == items.size() ? " or " : ", ";
    sentence += items[i];
  }
  return sentence + ".";
}

}  // namespace tumbra
