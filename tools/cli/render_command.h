// "tumbra-cli render": a map file's still map, or a title screen, written as a PNG image.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tumbra {
struct Game;
}

namespace tumbra::cli {

// Runs the command with the arguments after "render". Returns the exit code: 0 done, 1 the map
// could not be read or the image not written, 2 a bad option (with a message on `err`).
int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Every drawing feature on show: random owners 0..6 in their slots' colours, one, two and
// three-digit troop counts, ports on coastal countries and one HQ per owner. Draws from a
// generator of its own seeded with `seed`.
void DressForDemo(Game& g, std::uint64_t seed);

}  // namespace tumbra::cli
