/*
 * Turns one seed into a repeatable stream of 64-bit numbers and rounds doubles to whole ones. Seed
 * or SetState fills the four state words, and each Next moves them on, so equal states give equal
 * streams.
 */
#include "base/random.h"

#include <cmath>

namespace tumbra {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  std::uint64_t state = seed;
  for (auto& word : s_) word = SplitMix64(state);
}

bool Random::SetState(const State& state) {
  if (state[0] == 0 && state[1] == 0 && state[2] == 0 && state[3] == 0) return false;
  for (std::size_t i = 0; i < 4; ++i) s_[i] = state[i];
  return true;
}

std::uint64_t Random::Next() {
  // The result and t both need s_[1] as it was, so they are taken before the mixing, whose steps
  // build on one another and must keep their order.
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

std::int32_t Int(double x) { return static_cast<std::int32_t>(std::floor(x)); }

std::int32_t Nearest(double x) {
  const double lower = std::floor(x);
  const double diff = x - lower;
  if (diff < 0.5) return static_cast<std::int32_t>(lower);
  if (diff > 0.5) return static_cast<std::int32_t>(lower) + 1;
  // An exact half goes to the even neighbour.
  const auto low = static_cast<std::int64_t>(lower);
  // An odd low leaves a nonzero remainder even when negative: -2.5 has low -3 and gives -2.
  return static_cast<std::int32_t>(low % 2 == 0 ? low : low + 1);
}

}  // namespace tumbra
