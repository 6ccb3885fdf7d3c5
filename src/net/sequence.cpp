#include "net/sequence.h"

namespace tumbra {

std::int32_t SequenceCounter::Next() {
  ++last_;
  if (last_ > kMaxSequenceNumber) last_ = 1;
  return last_;
}

void SequenceCounter::Set(std::int32_t last) {
  if (last >= 0 && last <= kMaxSequenceNumber) last_ = last;
}

}  // namespace tumbra
