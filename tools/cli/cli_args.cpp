#include "tools/cli/cli_args.h"

#include <algorithm>
#include <charconv>

namespace tumbra::cli {

ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::vector<std::string>& known) {
  ParsedArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      parsed.error = "unexpected argument '" + a + "'";
      return parsed;
    }
    const std::string name = a.substr(2);
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      parsed.error = "unknown option '" + a + "'";
      return parsed;
    }
    if (parsed.values.count(name)) {
      parsed.error = "option '" + a + "' given twice";
      return parsed;
    }
    if (i + 1 >= args.size()) {
      parsed.error = "option '" + a + "' needs a value";
      return parsed;
    }
    parsed.values[name] = args[++i];
  }
  return parsed;
}

std::optional<std::int64_t> IntOption(const ParsedArgs& parsed, const std::string& name,
                                      std::int64_t low, std::int64_t high, std::string& error) {
  const auto it = parsed.values.find(name);
  if (it == parsed.values.end()) return std::nullopt;
  const std::string& text = it->second;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    error = "--" + name + " must be a whole number from " + std::to_string(low) + " to " +
            std::to_string(high) + ", not '" + text + "'";
    return std::nullopt;
  }
  return value;
}

const std::vector<SettingOption>& TerraformOptions() {
  static const std::vector<SettingOption> options = {
      {"resolution", &GameSettings::Resolution, 1, 3},
      {"country-size", &GameSettings::CountrySize, 30, 150},
      {"proportions", &GameSettings::CountryProportions, 10, 70},
      {"shapes", &GameSettings::CountryShapes, 20, 100},
      {"lake", &GameSettings::MinLakeSize, 0, 20},
      {"land", &GameSettings::LandPct, 10, 90},
      {"islands", &GameSettings::Islands, 1, 3},
  };
  return options;
}

}  // namespace tumbra::cli
