// The game's uniform random generator and the two rounding helpers every rule uses.
#pragma once

#include <array>
#include <cstdint>

namespace tumbra {

// xoshiro256** seeded through splitmix64. A draw is 24 bits scaled into [0, 1), exact both as
// float and as double, so seeded maps and games come out the same everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint64_t Next();
  // A uniform number in [0, 1).
  double Draw() { return static_cast<double>(Next() >> 40) * (1.0 / 16777216.0); }

  // The four state words, so a saved game goes on with the draws it would have made.
  using State = std::array<std::uint64_t, 4>;
  State GetState() const { return {s_[0], s_[1], s_[2], s_[3]}; }
  // False, and nothing changes, for the all-zero state, from which the generator never leaves.
  bool SetState(const State& state);

 private:
  std::uint64_t s_[4] = {0, 0, 0, 0};
};

// The integer part: floor, so Int(2.7) = 2 and Int(-2.5) = -3.
std::int32_t Int(double x);
// Rounds to the nearest integer, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4.
std::int32_t Nearest(double x);

}  // namespace tumbra
