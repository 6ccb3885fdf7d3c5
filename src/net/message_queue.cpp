#include "net/message_queue.h"

#include <utility>

#include "storage/text_fields.h"

namespace tumbra {

bool MessageQueue::Push(std::string entry) {
  if (entry.empty()) return false;
  for (std::string& slot : slots_) {
    if (slot.empty()) {
      slot = std::move(entry);
      return true;
    }
  }
  return false;
}

int MessageQueue::Size() const {
  int n = 0;
  while (n < kQueueSlots && !slots_[static_cast<std::size_t>(n)].empty()) ++n;
  return n;
}

const std::string& MessageQueue::Slot(int n) const {
  static const std::string kNoEntry;
  if (n < 1 || n > kQueueSlots) return kNoEntry;
  return slots_[static_cast<std::size_t>(n - 1)];
}

bool MessageQueue::Acknowledge(std::int32_t seq) {
  if (Empty() || GetAtField(Head(), 2) != std::to_string(seq)) return false;
  const std::string key = GetAtField(Head(), 3);
  PopHead();
  while (!Empty() && GetAtField(Head(), 3) == key) PopHead();
  return true;
}

void MessageQueue::Clear() {
  for (std::string& slot : slots_) slot.clear();
}

void MessageQueue::PopHead() {
  for (int i = 0; i + 1 < kQueueSlots; ++i) {
    slots_[static_cast<std::size_t>(i)] = std::move(slots_[static_cast<std::size_t>(i + 1)]);
  }
  slots_[kQueueSlots - 1].clear();
}

}  // namespace tumbra
