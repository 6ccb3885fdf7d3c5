// Reading "--name value" options of the command-line tool, each checked against its range.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/game_state.h"

namespace tumbra::cli {

// The options given after the command, by name without the dashes. Fails with a message for an
// option that is not known, given twice, or without a value. A switch (one of `switches`) takes
// no value and reads as an empty one.
struct ParsedArgs {
  std::map<std::string, std::string> values;
  std::string error;  // empty when parsing succeeded
};
ParsedArgs ParseArgs(const std::vector<std::string>& args,
                     const std::vector<std::string>& known,
                     const std::vector<std::string>& switches = {});

// The option's whole-number value within low..high; `error` gets a message otherwise.
std::optional<std::int64_t> IntOption(const ParsedArgs& parsed, const std::string& name,
                                      std::int64_t low, std::int64_t high, std::string& error);

// A numbered game setting given as an option: its flag, where it goes, and the range the
// game's dialogs allow.
struct SettingOption {
  const char* flag;
  std::int16_t GameSettings::*field;
  int low, high;
};

// The option `flag` for the setting of the settings file's `key`, with the settings table's
// range.
SettingOption OptionFor(const char* flag, const char* key);

// The options of the terraform dialog that shape a new map.
const std::vector<SettingOption>& TerraformOptions();

}  // namespace tumbra::cli
