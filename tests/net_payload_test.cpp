/*
 * Checks the payload text in both directions: the exact strings the builders produce, and how
 * ReadPayload sorts a string into message, acknowledgement, goodbye, chat or bad. Payloads appear
 * here without the checksum and the "$" and "%" that a frame adds. The counter that supplies
 * message numbers is tested last, because its range must agree with what the reader accepts.
 */
#include "net/payload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/sequence.h"

namespace tumbra {
namespace {

using Kind = Payload::Kind;

TEST(NetPayload, BuildsTheFourForms) {
  EXPECT_EQ(MessagePayload(42, "BuhBump"), "42@BuhBump");
  EXPECT_EQ(AckPayload(42), "Roger,42");
  EXPECT_EQ(GoodbyePayload(), "SeeYa");
  EXPECT_EQ(ChatPayload(0, "hello all"), "Pssst@0@hello all");
}

struct ReadCase {
  const char* payload;
  Kind kind;
};

// Numbers run from 1 to 99999 without leading zeros. A chat text may be empty, as in "Pssst@0@",
// but a message body may not, and neither may its keyword, as in "42@,x".
TEST(NetPayload, ReadsEachFormAndRefusesMalformedOnes) {
  const ReadCase cases[] = {
      {"42@BuhBump", Kind::kMessage},
      {"99999@IWillBe,2,Anna", Kind::kMessage},
      {"1@Row,3@abc@def", Kind::kMessage},
      {"Roger,42", Kind::kAck},
      {"SeeYa", Kind::kGoodbye},
      {"Pssst@2@hi", Kind::kChat},
      {"Pssst@0@", Kind::kChat},
      // Refused: every count and range is checked.
      {"", Kind::kBad},
      {"Roger", Kind::kBad},
      {"Roger,", Kind::kBad},
      {"Roger,0", Kind::kBad},
      {"Roger,100000", Kind::kBad},
      {"Roger,-4", Kind::kBad},
      {"Roger,042", Kind::kBad},
      {"Roger,4,2", Kind::kBad},
      {"Roger,4x", Kind::kBad},
      {"Pssst@7@hi", Kind::kBad},
      {"Pssst@2", Kind::kBad},
      {"Pssst@@hi", Kind::kBad},
      {"Pssst@x@hi", Kind::kBad},
      {"0@BuhBump", Kind::kBad},
      {"100000@BuhBump", Kind::kBad},
      {"042@BuhBump", Kind::kBad},
      {"42@", Kind::kBad},
      {"@BuhBump", Kind::kBad},
      {"42@,x", Kind::kBad},
      {"BuhBump", Kind::kBad},
      {",,,", Kind::kBad},
  };
  for (const ReadCase& c : cases) EXPECT_EQ(ReadPayload(c.payload).kind, c.kind) << c.payload;
}

// Only the first "@" splits number from body, so the later one stays inside field 3. Fields count
// from 1, the keyword being the first.
TEST(NetPayload, AMessagesFieldsAreTheCommaFieldsOfItsBody) {
  const Payload read = ReadPayload("17@IWillBe,2,Anna@x");
  ASSERT_EQ(read.kind, Kind::kMessage);
  EXPECT_EQ(read.message.seq, 17);
  EXPECT_EQ(read.message.body, "IWillBe,2,Anna@x");
  EXPECT_EQ(read.message.Keyword(), "IWillBe");
  EXPECT_EQ(read.message.FieldCount(), 3);
  EXPECT_EQ(read.message.Field(3), "Anna@x");
  // Fields outside the message read as empty, never past its end.
  EXPECT_EQ(read.message.Field(0), "");
  EXPECT_EQ(read.message.Field(4), "");
  // A number outside the given range, a text field and an absent field all give nullopt; nothing
  // is clamped or read as zero.
  EXPECT_EQ(read.message.NumberField(2, 1, 6), std::optional<std::int32_t>(2));
  EXPECT_EQ(read.message.NumberField(2, 3, 6), std::nullopt);
  EXPECT_EQ(read.message.NumberField(3, 0, 100), std::nullopt);
  EXPECT_EQ(read.message.NumberField(9, 0, 100), std::nullopt);
}

TEST(NetPayload, AcknowledgementAndChatCarryTheirNumbers) {
  EXPECT_EQ(ReadPayload("Roger,99999").ackSeq, 99999);
  const Payload chat = ReadPayload("Pssst@6@hello, world");
  EXPECT_EQ(chat.chatSender, 6);
  EXPECT_EQ(chat.chatText, "hello, world");
}

// Next steps first and then returns, so 0 means no number has been used. The wrap goes to 1
// because the reader refuses 0.
TEST(NetSequence, CountsFromOneAndWrapsAfter99999) {
  SequenceCounter counter;
  EXPECT_EQ(counter.SeqNumber(), 0);
  EXPECT_EQ(counter.Next(), 1);
  EXPECT_EQ(counter.Next(), 2);
  counter.Set(99998);
  EXPECT_EQ(counter.Next(), 99999);
  EXPECT_EQ(counter.Next(), 1);
  EXPECT_EQ(counter.SeqNumber(), 1);
  counter.Set(100000);  // refused
  EXPECT_EQ(counter.SeqNumber(), 1);
}

}  // namespace
}  // namespace tumbra
