// Running a tumbra-cli command in the test process: its exit code and what it printed.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tumbra::testing {

struct CliOutcome {
  int code = -1;
  std::string out, err;
};

using CliCommand = int (*)(const std::vector<std::string>& args, const std::string& programFolder,
                           std::ostream& out, std::ostream& err);

inline CliOutcome RunCli(CliCommand command, const std::vector<std::string>& args,
                         const std::string& programFolder) {
  std::ostringstream out, err;
  CliOutcome r;
  r.code = command(args, programFolder, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// The arguments of `a` followed by those of `b`.
inline std::vector<std::string> With(std::vector<std::string> a,
                                     const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace tumbra::testing
