// The help document the game ships: it must name every option, every personality and every
// parameter of the Custom files, with the ranges and defaults the code really uses, so that a
// new option or parameter cannot be added without the help learning of it.
#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ai/custom_personality.h"
#include "ai/personality.h"
#include "base/settings_table.h"

namespace tumbra::testing {
namespace {

std::string ReadSourceFile(const std::string& relative) {
  std::ifstream in(std::string(TUMBRA_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::string& HelpText() {
  static const std::string text = ReadSourceFile("assets/help/Tumbra.hlp");
  return text;
}

// The table row (from "<tr>" to "</tr>") holding the first occurrence of needle, or "".
std::string RowWith(const std::string& html, const std::string& needle) {
  const auto at = html.find(needle);
  if (at == std::string::npos) return "";
  const auto begin = html.rfind("<tr>", at);
  const auto end = html.find("</tr>", at);
  if (begin == std::string::npos || end == std::string::npos) return "";
  return html.substr(begin, end - begin);
}

// The shortest text that reads back as the same double: 0.2, -5, 10000.
std::string NumberText(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "?";
}

// The parameter names in the order of the enum Param, read from its declaration, so that a
// parameter added there must also be added to the help.
std::vector<std::string> ParamNamesFromHeader() {
  const std::string header = ReadSourceFile("src/ai/personality.h");
  const auto open = header.find("enum Param : int {");
  if (open == std::string::npos) return {};
  const auto body = header.find('{', open) + 1;
  const auto close = header.find("};", body);
  std::vector<std::string> names;
  std::istringstream entries(header.substr(body, close - body));
  std::string entry;
  while (std::getline(entries, entry, ',')) {
    std::string name;
    for (char c : entry) {
      if (c == '=') break;
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') name += c;
    }
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

TEST(HelpDocument, IsShippedAsSimpleHtml) {
  const std::string& help = HelpText();
  ASSERT_FALSE(help.empty()) << "assets/help/Tumbra.hlp is missing or empty";
  EXPECT_EQ(help.rfind("<html>", 0), 0u);
  EXPECT_NE(help.find("</html>"), std::string::npos);
  // The viewer shows the file on its own: nothing to run, fetch or load from elsewhere.
  for (const char* banned : {"<script", "<img", "href=\"http", "src=", "<iframe", "<link"})
    EXPECT_EQ(help.find(banned), std::string::npos) << banned;
}

TEST(HelpDocument, NamesEveryOptionWithItsRangeAndStartValue) {
  const std::string& help = HelpText();
  ASSERT_FALSE(help.empty());
  for (const SettingKey& entry : SettingKeys()) {
    const std::string row = RowWith(help, std::string("<td><code>") + entry.key + "</code></td>");
    ASSERT_FALSE(row.empty()) << "the settings-file table has no row for " << entry.key;
    EXPECT_NE(row.find("<td>" + std::to_string(entry.low) + " to " + std::to_string(entry.high) +
                       "</td>"),
              std::string::npos)
        << entry.key << " should read " << entry.low << " to " << entry.high << ": " << row;
    const std::string start = "<td>" + std::to_string(entry.start) + "</td>";
    EXPECT_TRUE(row.size() >= start.size() &&
                row.compare(row.size() - start.size(), start.size(), start) == 0)
        << entry.key << " should end with its start value " << entry.start << ": " << row;
  }
}

TEST(HelpDocument, NamesEveryPersonalityAndItsFile) {
  const std::string& help = HelpText();
  ASSERT_FALSE(help.empty());
  const auto& names = PersonalityNames();
  for (int p = kStonewall; p <= kLastCustom; ++p)
    EXPECT_NE(help.find("\"" + names[p] + "\""), std::string::npos) << names[p];
  for (int n = 1; n <= kLastCustom - kFirstCustom + 1; ++n)
    EXPECT_NE(help.find("Custom" + std::to_string(n) + ".AI"), std::string::npos) << n;
}

TEST(HelpDocument, ListsEveryCustomParameterInOrderWithItsDefault) {
  const std::string& help = HelpText();
  ASSERT_FALSE(help.empty());
  const std::vector<std::string> names = ParamNamesFromHeader();
  ASSERT_EQ(static_cast<int>(names.size()), kNumParams);
  ASSERT_EQ(names.front(), "TieBreakChance");
  const ParamSet& defaults = BuiltInParams(kStonewall);
  for (int k = 1; k <= kNumParams; ++k) {
    const std::string& name = names[k - 1];
    const std::string row = RowWith(help, "<td><code>" + name + "</code></td>");
    ASSERT_FALSE(row.empty()) << "the parameter table has no row for " << name;
    const std::string lead = "<tr><td>" + std::to_string(k) + "</td><td><code>" + name;
    EXPECT_EQ(row.rfind(lead, 0), 0u) << name << " should be parameter " << k << ": " << row;
    const std::string value = "<td>" + NumberText(defaults[k]) + "</td>";
    EXPECT_TRUE(row.size() >= value.size() &&
                row.compare(row.size() - value.size(), value.size(), value) == 0)
        << name << " should end with its default " << NumberText(defaults[k]) << ": " << row;
  }
}

TEST(HelpDocument, ACustomFileWrittenFromTheTableReadsBackAsTheDefaults) {
  // A file made the way the help tells a player to make one: a title, then "name = value" with
  // a comment after an apostrophe, one parameter a line, in the order of the table.
  const std::vector<std::string> names = ParamNamesFromHeader();
  ASSERT_EQ(static_cast<int>(names.size()), kNumParams);
  const ParamSet& defaults = BuiltInParams(kStonewall);
  const auto path = std::filesystem::temp_directory_path() / "tumbra_help_Custom1.AI";
  {
    std::ofstream out(path);
    out << "My own Stonewall\n";
    for (int k = 1; k <= kNumParams; ++k)
      out << names[k - 1] << " = " << NumberText(defaults[k]) << "   ' parameter " << k << "\n";
  }
  ParamSet read{};
  ASSERT_TRUE(ReadCustomPersonality(path.string(), read));
  std::filesystem::remove(path);
  for (int k = 1; k <= kNumParams; ++k) EXPECT_EQ(read[k], defaults[k]) << names[k - 1];
}

}  // namespace
}  // namespace tumbra::testing
