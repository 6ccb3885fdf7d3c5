/*
 * Turns command-line words into a map from option name to text, and ties flags to game settings
 * with their ranges. ParseArgs judges only names and shape; whether a value is a fit number is
 * left to IntOption. Bad input comes back as a message, while a setting key missing from the table
 * throws.
 */
#include "tools/cli/cli_args.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace tumbra::cli {

ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::vector<std::string>& known,
                     const std::vector<std::string>& switches) {
  ParsedArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      parsed.error = "unexpected argument '" + a + "'";
      return parsed;
    }
    const std::string name = a.substr(2);
    const bool isSwitch = std::find(switches.begin(), switches.end(), name) != switches.end();
    if (!isSwitch && std::find(known.begin(), known.end(), name) == known.end()) {
      parsed.error = "unknown option '" + a + "'";
      return parsed;
    }
    if (parsed.values.count(name)) {
      parsed.error = "option '" + a + "' given twice";
      return parsed;
    }
    if (isSwitch) {
      parsed.values[name] = "";
      continue;
    }
    if (i + 1 >= args.size()) {
      parsed.error = "option '" + a + "' needs a value";
      return parsed;
    }
    // The next word is taken whatever it looks like, so a value may begin with a dash: "--lake -1"
    // stores "-1" and leaves the range check to refuse it.
    parsed.values[name] = args[++i];
  }
  return parsed;
}

// An empty result means either that the option is absent, with `error` untouched, or that its
// value is bad, with `error` set. Callers tell the two apart by `error`, so it must be empty
// beforehand.
std::optional<std::int64_t> IntOption(const ParsedArgs& parsed, const std::string& name,
                                      std::int64_t low, std::int64_t high, std::string& error) {
  const auto it = parsed.values.find(name);
  if (it == parsed.values.end()) return std::nullopt;
  const std::string& text = it->second;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "12x" parses as 12 and only the
  // end check refuses it. Empty text and numbers too large for 64 bits are caught by `ec`.
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    error = "--" + name + " must be a whole number from " + std::to_string(low) + " to " +
            std::to_string(high) + ", not '" + text + "'";
    return std::nullopt;
  }
  return value;
}

SettingOption OptionFor(const char* flag, const char* key) {
  const SettingKey* entry = FindSettingKey(key);
  // Every key the command line names is in the table; a misspelt one fails at the first run.
  if (entry == nullptr || entry->member == nullptr) throw std::logic_error(key);
  return {flag, entry->member, entry->low, entry->high};
}

const std::vector<SettingOption>& TerraformOptions() {
  static const std::vector<SettingOption> options = {
      OptionFor("resolution", "Resolution"),   OptionFor("country-size", "CountrySize"),
      OptionFor("proportions", "CountryProportions"), OptionFor("shapes", "CountryShapes"),
      OptionFor("lake", "MinLakeSize"),        OptionFor("land", "LandPct"),
      OptionFor("islands", "Islands"),
  };
  return options;
}

}  // namespace tumbra::cli
