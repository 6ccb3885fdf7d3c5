/*
 * Checks the two layers that turn a byte stream back into payloads. BuildFrame and AddChecksum
 * write a frame and OpenFrame checks what lies between its marks, while ReceiveBuffer cuts those
 * insides out of whatever chunks arrive. The buffer looks only at the marks and never at the sum,
 * so its tests may use numbers that are no checksum. Most buffer tests append a chunk and then ask
 * for frames, since leftovers must survive from one call to the next.
 */
#include "net/frame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/receive_buffer.h"

namespace tumbra {
namespace {

// Sums worked out by hand from the character codes.
struct FrameCase {
  std::string payload;
  // The whole frame as sent: "$", the decimal sum, "@", the payload, "%".
  std::string frame;
};

TEST(NetFrame, FramesCarryTheSumOfThePayloadsCharacterCodes) {
  const FrameCase cases[] = {
      // 4 2 @ = 52+50+64; B u h B u m p = 66+117+104+66+117+109+112.
      {"42@BuhBump", "$857@42@BuhBump%"},
      {"SeeYa", "$471@SeeYa%"},        // 83+101+101+89+97
      {"Roger,7", "$610@Roger,7%"},    // 82+111+103+101+114 + 44 + 55
      {"Pssst@2@hi", "$928@Pssst@2@hi%"},
      {"", "$0@%"},
      // Characters above 127 count as 0..255, never negative: 233 + 255.
      {"\xE9\xFF", "$488@\xE9\xFF%"},
  };
  for (const FrameCase& c : cases) {
    EXPECT_EQ(BuildFrame(c.payload), c.frame) << c.payload;
    // Drops the "$" and the "%", leaving what ReceiveBuffer would hand on: "$0@%" becomes "0@".
    const std::string inside = c.frame.substr(1, c.frame.size() - 2);
    EXPECT_EQ(AddChecksum(c.payload), inside);
    EXPECT_EQ(OpenFrame(inside), std::optional<std::string>(c.payload)) << c.payload;
  }
}

TEST(NetFrame, OpeningRefusesAnythingButAnExactPlainChecksum) {
  // The right sum for this payload is 857, so the signed, padded and blank forms would pass if the
  // number were parsed leniently.
  const char* refused[] = {
      "856@42@BuhBump",   // one off
      "858@42@BuhBump",
      "+857@42@BuhBump",  // sign
      "0857@42@BuhBump",  // leading zero
      " 857@42@BuhBump",  // blank
      "857 @42@BuhBump",
      "@42@BuhBump",      // no checksum
      "857",              // no payload separator
      "",
      "85a@42@BuhBump",
      "99999999999999999999@x",  // far too many digits
  };
  for (const char* frame : refused) EXPECT_EQ(OpenFrame(frame), std::nullopt) << frame;
}

TEST(NetFrame, PayloadsUpTo32767CharactersOpenAndLongerOnesDoNot) {
  const std::string longest(kMaxPayloadLength, 'a');
  const std::string tooLong(kMaxPayloadLength + 1, 'a');
  // Both sums are correct, so length alone decides between these two calls.
  EXPECT_EQ(OpenFrame("3178399@" + longest), std::optional<std::string>(longest));  // 32767 * 97
  EXPECT_EQ(OpenFrame("3178496@" + tooLong), std::nullopt);                         // 32768 * 97
}

// Empties the buffer after every chunk, so a frame split over two chunks must wait inside it
// between calls.
std::vector<std::string> FramesOf(const std::vector<std::string>& chunks) {
  ReceiveBuffer buffer;
  std::vector<std::string> frames;
  for (const std::string& chunk : chunks) {
    buffer.Append(chunk);
    while (std::optional<std::string> frame = buffer.NextFrame()) frames.push_back(*frame);
  }
  return frames;
}

struct StreamCase {
  const char* name;
  // One Append call per entry, in this order.
  std::vector<std::string> chunks;
  std::vector<std::string> frames;
};

TEST(NetReceiveBuffer, TakesWholeFramesFromAnyChunking) {
  const StreamCase cases[] = {
      {"one frame", {"$471@SeeYa%"}, {"471@SeeYa"}},
      {"split", {"$857@42@Bu", "hBump%"}, {"857@42@BuhBump"}},
      {"split before the end mark", {"$471@SeeYa", "%"}, {"471@SeeYa"}},
      {"split after the start mark", {"$", "471@SeeYa%"}, {"471@SeeYa"}},
      {"merged", {"$471@SeeYa%$610@Roger,7%"}, {"471@SeeYa", "610@Roger,7"}},
      {"merged and split", {"$471@See", "Ya%$610@Ro", "ger,7%$0@%"},
       {"471@SeeYa", "610@Roger,7", "0@"}},
      {"garbage before", {"xx%y$471@SeeYa%"}, {"471@SeeYa"}},
      {"garbage between", {"$471@SeeYa%junk%$610@Roger,7%"}, {"471@SeeYa", "610@Roger,7"}},
      {"no start mark at all", {"nothing here%"}, {}},
      {"unfinished", {"$471@Se"}, {}},
      // Garbage without a "$" is thrown away, so it cannot join a later frame.
      {"garbage then a frame", {"abc", "$471@SeeYa%"}, {"471@SeeYa"}},
  };
  for (const StreamCase& c : cases) EXPECT_EQ(FramesOf(c.chunks), c.frames) << c.name;
}

TEST(NetReceiveBuffer, OneCharacterAtATimeGivesTheSameFrames) {
  const std::string stream = "zz$857@42@BuhBump%$471@SeeYa%q$928@Pssst@2@hi%";
  std::vector<std::string> chunks;
  // Builds a string of one copy of c, so every mark, digit and letter arrives in its own Append.
  for (char c : stream) chunks.emplace_back(1, c);
  EXPECT_EQ(FramesOf(chunks),
            (std::vector<std::string>{"857@42@BuhBump", "471@SeeYa", "928@Pssst@2@hi"}));
}

TEST(NetReceiveBuffer, FramesTakenOneAtATimeBetweenChunksComeOutWholeAndInOrder) {
  // Frames of many lengths, cut into chunks that never line up with them, one frame taken
  // after each chunk: what is left over is kept however often the taken part is let go.
  std::string stream;
  std::vector<std::string> sent;
  for (int i = 0; i < 400; ++i) {
    // The length runs from 0 to 300 letters, as i * 7 % 301 does: 0 for i = 43, 7 for i = 44. The
    // text holds neither mark, so each frame ends where it should.
    const std::string inside = std::to_string(i) + "@" + std::string(static_cast<std::size_t>(i * 7 % 301), 'k');
    sent.push_back(inside);
    stream += "$" + inside + "%";
    if (i % 5 == 0) stream += "junk";
  }
  // From one byte a chunk, where most calls find no whole frame, to 4096, where many frames arrive
  // together.
  for (std::size_t chunk : {1u, 13u, 500u, 4096u}) {
    ReceiveBuffer buffer;
    std::vector<std::string> taken;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
      buffer.Append(std::string_view(stream).substr(at, chunk));
      // One frame at most per chunk, so with large chunks a backlog builds up that the loop after
      // this one drains.
      if (std::optional<std::string> frame = buffer.NextFrame()) taken.push_back(*frame);
    }
    while (std::optional<std::string> frame = buffer.NextFrame()) taken.push_back(*frame);
    EXPECT_EQ(taken, sent) << "chunks of " << chunk;
    // The stream ends with the "%" of frame 399, the last junk coming after frame 395, so nothing
    // may be left over.
    EXPECT_EQ(buffer.Contents(), "") << "chunks of " << chunk;
  }
}

TEST(NetReceiveBuffer, RoomIsWhatMayStillBeHeldUnread) {
  ReceiveBuffer buffer;
  EXPECT_EQ(buffer.Room(), kMaxUnreadBytes);
  const std::string frame = "$" + std::string(1000, 'f') + "%";
  buffer.Append(frame + frame + "$unfinished");
  // Two frames of 1002 bytes and the 11 of "$unfinished" are held: unfinished bytes count as well
  // as whole frames.
  EXPECT_EQ(buffer.Room(), kMaxUnreadBytes - 2 * frame.size() - 11);
  ASSERT_TRUE(buffer.NextFrame());
  // Taking a frame gives back its 1002 bytes, marks included.
  EXPECT_EQ(buffer.Room(), kMaxUnreadBytes - frame.size() - 11);
  // With 1013 bytes still held this goes past the limit, and Room must stop at 0 rather than wrap
  // round.
  buffer.Append(std::string(kMaxUnreadBytes, '%'));
  EXPECT_EQ(buffer.Room(), 0u);
}

TEST(NetReceiveBuffer, ABufferWithoutAStartMarkIsEmptied) {
  ReceiveBuffer buffer;
  buffer.Append("no frame here");
  EXPECT_EQ(buffer.NextFrame(), std::nullopt);
  EXPECT_EQ(buffer.Contents(), "");
}

TEST(NetReceiveBuffer, OverflowsOnlyPastTheLongestLegalFrame) {
  ReceiveBuffer buffer;
  // The "$" counts towards the length, so this is exactly kMaxFrameLength characters with no end
  // mark yet.
  buffer.Append("$" + std::string(kMaxFrameLength - 1, 'a'));  // as long as a frame may be
  EXPECT_EQ(buffer.NextFrame(), std::nullopt);
  EXPECT_FALSE(buffer.Overflowed());
  // One character more and no end mark could make this a legal frame, so the buffer drops it all
  // and raises the flag.
  buffer.Append("a");
  EXPECT_EQ(buffer.NextFrame(), std::nullopt);
  EXPECT_TRUE(buffer.Overflowed());
  EXPECT_EQ(buffer.Contents(), "");
}

}  // namespace
}  // namespace tumbra
