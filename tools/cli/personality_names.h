// The computer personalities as they are named on the command line.
#pragma once

#include <string>

namespace tumbra::cli {

// The personality 1..12 that `name` stands for, or 0 when it names none. Blanks and case do not
// count, so "Custom1" and "custom 1" both name "Custom 1".
int PersonalityNamed(const std::string& name);

}  // namespace tumbra::cli
