// Sequence numbers of queued messages: 1..99999, then 1 again. One counter serves every
// connection of the program, so the numbers on one connection move forward but may jump.
#pragma once

#include <cstdint>

namespace tumbra {

constexpr std::int32_t kMaxSequenceNumber = 99999;

class SequenceCounter {
 public:
  // Gives out the next number.
  std::int32_t Next();
  // The last number given out; 0 before the first.
  std::int32_t SeqNumber() const { return last_; }
  // For a test that starts near the wrap; values outside 0..99999 are refused.
  void Set(std::int32_t last);

 private:
  std::int32_t last_ = 0;
};

}  // namespace tumbra
