/*
 * Feeds the values that describe a game's end through a running 64-bit hash, in a fixed order, and
 * prints the result as text. Adding a value or moving one changes the hash, so copies being
 * compared must agree on this code.
 */
#include "tools/cli/state_hash.h"

#include <cstdio>

#include "app/game.h"
#include "map/map.h"

namespace tumbra::cli {

namespace {

class Fnv1a {
 public:
  // Numbers go in as eight bytes, lowest first, so the hash does not depend on the machine.
  void Add(std::int64_t value) {
    // The cast keeps a negative number's two's complement bits: -1 goes in as eight bytes of 0xff.
    auto u = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i, u >>= 8) Byte(static_cast<unsigned char>(u & 0xff));
  }
  // The length first, so "ab"+"c" and "a"+"bc" differ.
  void Add(const std::string& text) {
    Add(static_cast<std::int64_t>(text.size()));
    for (const char c : text) Byte(static_cast<unsigned char>(c));
  }
  std::uint64_t Value() const { return hash_; }

 private:
  void Byte(unsigned char b) {
    hash_ ^= b;
    hash_ *= 0x100000001b3ULL;
  }
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// Every entry goes in, row and column 0 included, but not the table's dimensions.
template <typename Table>
void AddTable(Fnv1a& h, const Table& table) {
  for (const auto& row : table)
    for (const auto value : row) h.Add(static_cast<std::int64_t>(value));
}

}  // namespace

std::uint64_t FinalStateHash(const Game& g) {
  Fnv1a h;
  const Map& map = *g.map;
  h.Add(map.NumberOfCountries());
  for (int c = 1; c <= map.NumberOfCountries(); ++c) {
    h.Add(map.Owner(c));
    h.Add(map.TroopCount(c));
    h.Add(map.CountryType(c));
    h.Add(map.CountryColor(c));
  }
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const Player& p = g.state.Players[slot];
    h.Add(p.PlayerName);
    h.Add(p.PlayerCountries);
    h.Add(p.PlayerTroops);
  }
  AddTable(h, g.stats.StatAttacked);
  AddTable(h, g.stats.StatOvertaken);
  AddTable(h, g.stats.StatKilled);
  return h.Value();
}

std::string StateLine(const Game& g) {
  // "state ", 16 digits, the newline and the terminator take 24 of the 32 bytes.
  char text[32];
  std::snprintf(text, sizeof text, "state %016llx\n",
                static_cast<unsigned long long>(FinalStateHash(g)));
  return text;
}

}  // namespace tumbra::cli
