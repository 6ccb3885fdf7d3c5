/*
 * Exercises the queue of unacknowledged messages: filling it, and removing entries when an
 * acknowledgement arrives. Entries are pushed as checksummed payloads, and the tests read the
 * slots back to see what is left and in which order. An acknowledgement counts only when it names
 * the head, and it can remove more than that one entry.
 */
#include "net/message_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/frame.h"
#include "net/payload.h"

namespace tumbra {
namespace {

std::string Entry(std::int32_t seq, const std::string& body) {
  return AddChecksum(MessagePayload(seq, body));
}

// Skips empty slots, so the result shows order but not position; a test that cares about position
// asks Slot directly.
std::vector<std::string> Contents(const MessageQueue& queue) {
  std::vector<std::string> out;
  for (int n = 1; n <= kQueueSlots; ++n) {
    if (!queue.Slot(n).empty()) out.push_back(queue.Slot(n));
  }
  return out;
}

TEST(NetQueue, HoldsFifteenEntriesInOrder) {
  MessageQueue queue;
  for (int seq = 1; seq <= kQueueSlots; ++seq) {
    EXPECT_TRUE(queue.Push(Entry(seq, "Row," + std::to_string(seq))));
  }
  EXPECT_TRUE(queue.Full());
  EXPECT_FALSE(queue.Push(Entry(16, "Row,16")));
  EXPECT_EQ(queue.Size(), kQueueSlots);
  EXPECT_EQ(queue.Head(), Entry(1, "Row,1"));
  EXPECT_EQ(queue.Slot(15), Entry(15, "Row,15"));
  EXPECT_EQ(queue.Slot(16), "");
  EXPECT_EQ(queue.Slot(0), "");

  // Removing the head moves the others up by one: entry 15 now sits in slot 14, which is why entry
  // 16 lands in slot 15.
  EXPECT_TRUE(queue.Acknowledge(1));
  EXPECT_EQ(queue.Size(), 14);
  EXPECT_EQ(queue.Head(), Entry(2, "Row,2"));
  EXPECT_TRUE(queue.Push(Entry(16, "Row,16")));
  EXPECT_EQ(queue.Slot(15), Entry(16, "Row,16"));
}

struct AckCase {
  const char* name;
  std::vector<std::string> bodies;  // queued with numbers 1, 2, ...
  std::int32_t ack;
  bool matches;
  std::vector<std::int32_t> left;   // the numbers still queued afterwards
};

// The run stops at the first different key. With BuhBump, BuhBump, HangOn,2, BuhBump,
// acknowledging 1 also removes 2, but 3 ends the run and 4 stays despite its equal body.
TEST(NetQueue, AnAcknowledgedHeadTakesTheSameKeyedEntriesBehindItAlong) {
  const AckCase cases[] = {
      {"plain", {"BuhBump", "HangOn,2"}, 1, true, {2}},
      {"same body behind", {"BuhBump", "BuhBump", "HangOn,2", "BuhBump"}, 1, true, {3, 4}},
      // The key is the body up to its first "@": differing sub-fields still match.
      {"same key, other sub-fields", {"Row,3@abc", "Row,3@def", "Row,4@abc"}, 1, true, {3}},
      {"other fields are another key", {"PlayerList,A", "PlayerList,B"}, 1, true, {2}},
      {"only right behind", {"BuhBump", "HangOn,2", "BuhBump"}, 1, true, {2, 3}},
      {"not the head", {"BuhBump", "HangOn,2"}, 2, false, {1, 2}},
      {"unknown number", {"BuhBump"}, 77, false, {1}},
      {"empty queue", {}, 1, false, {}},
  };
  for (const AckCase& c : cases) {
    MessageQueue queue;
    for (std::size_t i = 0; i < c.bodies.size(); ++i) {
      queue.Push(Entry(static_cast<std::int32_t>(i + 1), c.bodies[i]));
    }
    EXPECT_EQ(queue.Acknowledge(c.ack), c.matches) << c.name;
    std::vector<std::string> expected;
    for (std::int32_t seq : c.left) {
      // Numbers were given out as index + 1, so the body of number 3 is bodies[2].
      expected.push_back(Entry(seq, c.bodies[static_cast<std::size_t>(seq - 1)]));
    }
    EXPECT_EQ(Contents(queue), expected) << c.name;
  }
}

// After the first call the head is 11, so a second 10 matches nothing and must not cost entry 11
// its place.
TEST(NetQueue, ARepeatedAcknowledgementChangesNothing) {
  MessageQueue queue;
  queue.Push(Entry(10, "BuhBump"));
  queue.Push(Entry(11, "HangOn,1"));
  ASSERT_TRUE(queue.Acknowledge(10));
  EXPECT_FALSE(queue.Acknowledge(10));
  EXPECT_EQ(Contents(queue), std::vector<std::string>{Entry(11, "HangOn,1")});
}

}  // namespace
}  // namespace tumbra
