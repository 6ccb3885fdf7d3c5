// tumbra-cli: the game's engine without a window, for making maps, rendering them and playing
// computer-only games from the command line, for playing on a saved one, and for hosting and
// joining network games.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/qt_console_platform.h"
#include "tools/cli/host_command.h"
#include "tools/cli/join_command.h"
#include "tools/cli/newmap_command.h"
#include "tools/cli/play_command.h"
#include "tools/cli/render_command.h"
#include "tools/cli/resume_command.h"

namespace {

// The folder of this executable, where the game keeps its Custom personality files; the current
// folder when it cannot be found.
std::string ProgramFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec && argv0 != nullptr) exe = std::filesystem::absolute(argv0, ec);
  if (ec || exe.parent_path().empty()) return ".";
  return exe.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "newmap")
    return tumbra::cli::RunNewMap({args.begin() + 1, args.end()}, std::cout, std::cerr);
  if (!args.empty() && args[0] == "render")
    return tumbra::cli::RunRender({args.begin() + 1, args.end()}, std::cout, std::cerr);
  if (!args.empty() && args[0] == "play")
    return tumbra::cli::RunPlay({args.begin() + 1, args.end()}, ProgramFolder(argv[0]), std::cout,
                                std::cerr);
  if (!args.empty() && args[0] == "resume")
    return tumbra::cli::RunResume({args.begin() + 1, args.end()}, ProgramFolder(argv[0]),
                                  std::cout, std::cerr);
  if (!args.empty() && (args[0] == "host" || args[0] == "join")) {
    // Only these need real sockets, and with them Qt's events.
    tumbra::QtConsolePlatform platform(std::cerr);
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    return args[0] == "host" ? tumbra::cli::RunHost(rest, ProgramFolder(argv[0]), platform,
                                                         std::cout, std::cerr)
                             : tumbra::cli::RunJoin(rest, ProgramFolder(argv[0]), platform,
                                                         std::cout, std::cerr);
  }
  std::cerr << "usage: tumbra-cli newmap --seed N --out FILE.map [options]\n"
               "       tumbra-cli play --seed N [--games K] [--players NAME,...] [options]\n"
               "       tumbra-cli resume FILE.sav [--max-rounds R]\n"
               "       tumbra-cli render (--map FILE.map | --title 1|2|3) --out FILE.png\n"
               "       tumbra-cli host [--port P] --players SEAT,SEAT,... [--timeout S] [play options]\n"
               "       tumbra-cli join HOST [--port P] --name NAME [--slot S] [--as NAME] [--timeout S]\n";
  return 2;
}
