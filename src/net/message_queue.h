// The outgoing queue of one connection (MsgQ): 15 slots of sequenced messages, each stored as
// checksum + "@" + seq + "@" + body. Only the head is on the wire; the rest wait their turn.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tumbra {

constexpr int kQueueSlots = 15;

class MessageQueue {
 public:
  // Puts an entry into the first free slot; false when all 15 are taken.
  bool Push(std::string entry);
  bool Empty() const { return slots_[0].empty(); }
  bool Full() const { return !slots_[kQueueSlots - 1].empty(); }
  int Size() const;
  // The head entry, or empty.
  const std::string& Head() const { return slots_[0]; }
  // Slot 1..15, or empty.
  const std::string& Slot(int n) const;

  // An acknowledgement of `seq`. When it names the head, removes it and every entry right
  // behind it with the same body key (a newer copy of the same news makes the older ones
  // pointless) and returns true. Otherwise (late, repeated or foreign) changes nothing.
  bool Acknowledge(std::int32_t seq);
  void Clear();

 private:
  void PopHead();

  std::array<std::string, kQueueSlots> slots_{};
};

}  // namespace tumbra
