// A fingerprint of where a game ended, so copies of one network game can be compared by a line
// of text: every country, the players' names and totals, and the statistics tables.
#pragma once

#include <cstdint>
#include <string>

namespace tumbra {
struct Game;
}

namespace tumbra::cli {

// FNV-1a (64 bits) over each country's owner, troops, type and colour, each slot's name, country
// and troop totals, and the tables StatAttacked, StatOvertaken and StatKilled.
std::uint64_t FinalStateHash(const Game& g);

// "state HASH" with the hash as 16 lowercase hex digits, and a newline.
std::string StateLine(const Game& g);

}  // namespace tumbra::cli
