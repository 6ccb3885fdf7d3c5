// tumbra-cli: the game's engine without a window, for making maps and rendering them from the
// command line.
#include <iostream>
#include <string>
#include <vector>

#include "tools/cli/newmap_command.h"
#include "tools/cli/render_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "newmap")
    return tumbra::cli::RunNewMap({args.begin() + 1, args.end()}, std::cout, std::cerr);
  if (!args.empty() && args[0] == "render")
    return tumbra::cli::RunRender({args.begin() + 1, args.end()}, std::cout, std::cerr);
  std::cerr << "usage: tumbra-cli newmap --seed N --out FILE.map [options]\n"
               "       tumbra-cli render (--map FILE.map | --title 1|2|3) --out FILE.png\n";
  return 2;
}
