// "tumbra-cli resume": a saved computer-only game played on to its end, reported as the run that
// saved it reports it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tumbra::cli {

// Runs the command with the arguments after "resume": FILE.sav [--max-rounds R]. Returns the
// exit code: 0 done, 1 the saved game could not be loaded (the game's message on `err`), 2 a bad
// option (with a message on `err`), 3 the game broke a rule or stopped moving.
int RunResume(const std::vector<std::string>& args, const std::string& programFolder,
              std::ostream& out, std::ostream& err);

}  // namespace tumbra::cli
