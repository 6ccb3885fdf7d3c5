// "tumbra-cli newmap": a freshly generated map written as the game saves it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tumbra::cli {

// Runs the command with the arguments after "newmap". Returns the exit code: 0 done, 1 the file
// could not be written, 2 a bad option (with a message on `err`).
int RunNewMap(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tumbra::cli
