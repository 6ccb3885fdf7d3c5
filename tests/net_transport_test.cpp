// One client transport against a raw peer end, so the test sees and writes the exact bytes.
#include "net/transport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/frame.h"
#include "net_fixture.h"
#include "platform/scripted_connection.h"

namespace tumbra {
namespace {

class NetTransportTest : public ::testing::Test {
 protected:
  // The client takes its end as connection 0, the one number a client uses in these tests; the
  // other end stays with the test as peer.
  NetTransportTest() {
    auto [mine, theirs] = MakeMemoryConnectionPair();
    client.Attach(0, std::move(mine));
    peer = std::move(theirs);
  }

  // What the client sent since the last call.
  std::string Sent() { return peer->Receive(); }

  NetTransport client{kNetClient};
  // Declared after client because it is built from it, and members are initialized in declaration
  // order.
  RecordingHandler handler{client};
  std::unique_ptr<MemoryConnection> peer;
};

// Setting the counter to 41 makes 42 the next number. Queueing alone writes nothing; the pump does
// the sending.
TEST_F(NetTransportTest, AQueuedMessageGoesOutAtTheNextTickWithItsNumber) {
  client.Sequence().Set(41);
  ASSERT_EQ(client.QueueMessage(0, "BuhBump"), QueueResult::kQueued);
  EXPECT_EQ(Sent(), "");
  Pump(client, handler);
  // 857 is the sum of the character codes of "42@BuhBump": 166 for "42@" plus 691 for "BuhBump".
  EXPECT_EQ(Sent(), "$857@42@BuhBump%");
}

TEST_F(NetTransportTest, AnEmptyQueueSendsNothing) {
  EXPECT_EQ(client.QueueMessage(0, ""), QueueResult::kRefused);
  Pump(client, handler, 600);
  EXPECT_EQ(Sent(), "");
}

// Each timeout gets its own transport, so numbering starts at 1 and no earlier tick count carries
// over. "Second" must never appear, since nothing acknowledges "First".
TEST_F(NetTransportTest, OnlyTheHeadIsInFlightAndItIsResentEveryAckTimeoutTicks) {
  for (std::int32_t timeout : {1, 2, 7, 250}) {
    NetTransport net{kNetClient};
    RecordingHandler h{net};
    auto [mine, theirs] = MakeMemoryConnectionPair();
    net.Attach(0, std::move(mine));
    net.SetAckTimeout(timeout);
    net.QueueMessage(0, "First");
    net.QueueMessage(0, "Second");
    std::vector<int> sendTicks;
    // Just long enough for the first send and three resends: a timeout of 7 gives 22 ticks, with
    // sends at 1, 8, 15 and 22.
    for (int tick = 1; tick <= 3 * timeout + 1; ++tick) {
      net.PumpNetwork(h);
      const std::string sent = theirs->Receive();
      if (sent.empty()) continue;
      EXPECT_EQ(sent, BuildFrame("1@First")) << "timeout " << timeout << " tick " << tick;
      sendTicks.push_back(tick);
    }
    EXPECT_EQ(sendTicks, (std::vector<int>{1, 1 + timeout, 1 + 2 * timeout, 1 + 3 * timeout}))
        << "timeout " << timeout;
  }
}

// One tick both takes the acknowledgement and sends the new head, without waiting for the resend
// timeout. "Second" still counts in the queue because it is unacknowledged itself.
TEST_F(NetTransportTest, AnAcknowledgementSendsTheNextMessageAtOnce) {
  client.QueueMessage(0, "First");
  client.QueueMessage(0, "Second");
  Pump(client, handler);
  ASSERT_EQ(Sent(), BuildFrame("1@First"));
  peer->Send(BuildFrame("Roger,1"));
  Pump(client, handler);
  EXPECT_EQ(Sent(), BuildFrame("2@Second"));
  EXPECT_EQ(client.MsgQ(0).Size(), 1);
}

TEST_F(NetTransportTest, LateOrForeignAcknowledgementsAreIgnored) {
  client.QueueMessage(0, "First");
  client.QueueMessage(0, "Second");
  Pump(client, handler);
  peer->Send(BuildFrame("Roger,1"));
  Pump(client, handler);
  // Discards the first sending of "Second", so that the empty check further down can only be
  // broken by a resend.
  Sent();
  // A repeat of the first acknowledgement and one for a number never sent.
  peer->Send(BuildFrame("Roger,1") + BuildFrame("Roger,99"));
  // Two ticks, because one frame is taken per tick and two were sent.
  Pump(client, handler, 2);
  EXPECT_EQ(client.MsgQ(0).Head(), AddChecksum("2@Second"));
  EXPECT_EQ(Sent(), "");  // no early resend either
  EXPECT_TRUE(client.IsConnected(0));
}

// A sent message keeps its slot until it is acknowledged, so pumping alone makes no room; only
// "Roger,1" frees a slot.
TEST_F(NetTransportTest, TheSixteenthMessageWaitsForAnAcknowledgement) {
  for (int i = 1; i <= kQueueSlots; ++i) {
    ASSERT_EQ(client.QueueMessage(0, "Row," + std::to_string(i)), QueueResult::kQueued);
  }
  EXPECT_EQ(client.QueueMessage(0, "Row,16"), QueueResult::kQueueFull);
  Pump(client, handler);
  peer->Send(BuildFrame("Roger,1"));
  Pump(client, handler);
  EXPECT_EQ(client.QueueMessage(0, "Row,16"), QueueResult::kQueued);
  // The refused attempt spent no number.
  EXPECT_EQ(client.MsgQ(0).Slot(15), AddChecksum("16@Row,16"));
}

TEST_F(NetTransportTest, PayloadsOver32767CharactersAreNotQueued) {
  // The next number is 1, so "1@" + body is the payload.
  const std::string fits(kMaxPayloadLength - 2, 'x');
  // With "1@" in front this comes to kMaxPayloadLength + 1, one over the limit, while the text
  // above fits exactly.
  const std::string tooLong(kMaxPayloadLength - 1, 'x');
  EXPECT_EQ(client.QueueMessage(0, tooLong), QueueResult::kRefused);
  EXPECT_EQ(client.QueueMessage(0, fits), QueueResult::kQueued);
  EXPECT_EQ(client.Sequence().SeqNumber(), 1);
  // The chat prefix "Pssst@1@" adds eight characters, so a text that already fills the limit is
  // too long.
  EXPECT_FALSE(client.SendChatFrame(0, 1, std::string(kMaxPayloadLength, 'x')));
}

// "$" and "%" mark the ends of a frame, so neither may occur inside one. "@" is refused in a chat
// text but allowed in a message body, where it separates sub-fields.
TEST_F(NetTransportTest, TextsThatWouldBreakTheirFrameAreNotSent) {
  for (const char* body : {"Name,a$b", "Name,50%", "%", "$"}) {
    EXPECT_EQ(client.QueueMessage(0, body), QueueResult::kRefused) << body;
  }
  for (const char* text : {"a$b", "100%", "me@home"}) {
    EXPECT_FALSE(client.SendChatFrame(0, 1, text)) << text;
  }
  // Sender 7 is outside the range 0 to 6 that the reader accepts.
  EXPECT_FALSE(client.SendChatFrame(0, 7, "hi"));
  // Sub-fields and commas are the message's own structure.
  EXPECT_EQ(client.QueueMessage(0, "Row,3@a@b"), QueueResult::kQueued);
  EXPECT_TRUE(client.SendChatFrame(0, 1, "yes, now"));
  Pump(client, handler);
  // The chat line comes first although the row was queued before it: chat is written at once,
  // while the queue waits for the pump.
  EXPECT_EQ(Sent(), BuildFrame("Pssst@1@yes, now") + BuildFrame("1@Row,3@a@b"));
}

// The first four characters stay in the receive buffer until the rest completes the frame; nothing
// is handed on before that.
TEST_F(NetTransportTest, AFrameArrivingInPiecesIsTakenOnceWhole) {
  const std::string frame = BuildFrame("5@BuhBump");
  peer->Send(frame.substr(0, 4));
  Pump(client, handler);
  EXPECT_TRUE(handler.received.empty());
  peer->Send(frame.substr(4));
  Pump(client, handler);
  EXPECT_EQ(handler.Bodies(), std::vector<std::string>{"BuhBump"});
}

TEST_F(NetTransportTest, MergedFramesAreTakenOnePerTickInOrder) {
  peer->Send(BuildFrame("5@A") + BuildFrame("6@B") + BuildFrame("7@C"));
  Pump(client, handler);
  EXPECT_EQ(handler.Bodies(), std::vector<std::string>{"A"});
  Pump(client, handler, 2);
  EXPECT_EQ(handler.Bodies(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Sent(), BuildFrame("Roger,5") + BuildFrame("Roger,6") + BuildFrame("Roger,7"));
}

TEST_F(NetTransportTest, AWrongChecksumIsDroppedSilentlyAndTheResendDelivers) {
  // The character codes of "5@BuhBump" add up to 808, so 856 does not match. No answer goes back,
  // which leaves the sender to resend.
  peer->Send("$856@5@BuhBump%");
  Pump(client, handler, 3);
  EXPECT_TRUE(handler.received.empty());
  EXPECT_EQ(Sent(), "");
  // Text ahead of the "$" is skipped and does not spoil the good frame behind it.
  peer->Send("garbage" + BuildFrame("5@BuhBump"));
  Pump(client, handler);
  EXPECT_EQ(handler.Bodies(), std::vector<std::string>{"BuhBump"});
}

// The sender repeats a message when its acknowledgement got lost, so the repeat must be answered
// again or it would never stop. The handler must not see it twice.
TEST_F(NetTransportTest, ARepeatedMessageIsAcknowledgedAgainButHandedOnOnce) {
  peer->Send(BuildFrame("5@BuhBump"));
  Pump(client, handler);
  peer->Send(BuildFrame("5@BuhBump"));
  Pump(client, handler);
  EXPECT_EQ(handler.received.size(), 1u);
  EXPECT_EQ(Sent(), BuildFrame("Roger,5") + BuildFrame("Roger,5"));
  // The next number is taken as usual.
  peer->Send(BuildFrame("9@Next"));
  Pump(client, handler);
  EXPECT_EQ(handler.Bodies(), (std::vector<std::string>{"BuhBump", "Next"}));
}

// With this answer the message is neither acknowledged nor remembered as seen. Otherwise the
// resend would be taken for a repeat and never reach the handler again.
TEST_F(NetTransportTest, AMessageNotTakenYetIsHandedOnAgainWhenResent) {
  handler.answer = ReturnCode::kGimmeAnotherChance;
  peer->Send(BuildFrame("5@BuhBump"));
  Pump(client, handler);
  EXPECT_EQ(Sent(), "");
  EXPECT_TRUE(handler.codes.empty());  // "not yet" ends as nothing to do
  handler.answer = ReturnCode::kNone;
  peer->Send(BuildFrame("5@BuhBump"));
  Pump(client, handler);
  EXPECT_EQ(handler.received.size(), 2u);
  EXPECT_EQ(Sent(), BuildFrame("Roger,5"));
}

TEST_F(NetTransportTest, ChatFramesAreNeitherQueuedNorAcknowledged) {
  EXPECT_TRUE(client.SendChatFrame(0, 2, "hi"));
  EXPECT_EQ(Sent(), "$928@Pssst@2@hi%");
  EXPECT_TRUE(client.MsgQ(0).Empty());
  peer->Send(BuildFrame("Pssst@0@hello, all"));
  Pump(client, handler);
  ASSERT_EQ(handler.chats.size(), 1u);
  EXPECT_EQ(handler.chats[0].connection, 0);
  EXPECT_EQ(handler.chats[0].sender, 0);
  EXPECT_EQ(handler.chats[0].text, "hello, all");
  EXPECT_EQ(Sent(), "");
}

TEST_F(NetTransportTest, MalformedPayloadsReachNoHandlerAndGetNoAnswer) {
  const char* hostile[] = {"", "Roger", "Roger,x", "Roger,0", "Pssst@9@x", "Pssst",
                           "0@X", "100000@X", "42@", "@", ",,,", "Hello"};
  // Each payload travels in a well-formed frame, so it is the payload reader that refuses it and
  // not the checksum. The 20 ticks below are enough for all 12 at one frame per tick.
  for (const char* payload : hostile) peer->Send(BuildFrame(payload));
  Pump(client, handler, 20);
  EXPECT_TRUE(handler.received.empty());
  EXPECT_TRUE(handler.chats.empty());
  EXPECT_TRUE(handler.goodbyes.empty());
  EXPECT_EQ(Sent(), "");
  EXPECT_TRUE(client.IsConnected(0));
}

// The second goodbye and the closing of the link both come after the first report, and neither may
// produce another one.
TEST_F(NetTransportTest, AGoodbyeIsReportedOnceWithItsReturnCode) {
  handler.goodbyeAnswer = ReturnCode::kSeeYa;
  peer->Send(BuildFrame("SeeYa") + BuildFrame("SeeYa"));
  Pump(client, handler, 2);
  peer->Close();
  Pump(client, handler, 2);
  EXPECT_EQ(handler.goodbyes, std::vector<int>{0});
  EXPECT_EQ(handler.codes, std::vector<ReturnCode>{ReturnCode::kSeeYa});
}

TEST_F(NetTransportTest, ABufferPastTheLongestFrameDropsTheConnection) {
  // One character more than the longest frame and still no "%", so this can never become a valid
  // frame. Dropping the link also empties the buffer and is reported as a goodbye.
  peer->Send("$" + std::string(kMaxFrameLength, '7'));
  Pump(client, handler);
  EXPECT_FALSE(client.IsConnected(0));
  EXPECT_FALSE(peer->IsOpen());
  EXPECT_EQ(handler.goodbyes, std::vector<int>{0});
  EXPECT_EQ(client.StringQ(0).Contents(), "");
}

// A client refuses connection 1, and a host refuses 0 and 7. For numbers out of range, NetArray
// reads as 0 and DispatchMessage returns kNone without calling the handler.
TEST_F(NetTransportTest, ConnectionNumbersOutsideTheRoleAreRefused) {
  NetTransport host{kNetHost};
  EXPECT_EQ(client.QueueMessage(1, "BuhBump"), QueueResult::kRefused);
  EXPECT_EQ(host.QueueMessage(0, "BuhBump"), QueueResult::kRefused);
  EXPECT_EQ(host.QueueMessage(7, "BuhBump"), QueueResult::kRefused);
  EXPECT_FALSE(host.Attach(0, MakeMemoryConnectionPair().first));
  host.SetNetArray(-1, 5);
  EXPECT_EQ(host.NetArray(-1), 0);
  EXPECT_EQ(host.NetArray(9), 0);
  EXPECT_EQ(host.DispatchMessage(8, AddChecksum("1@X"), handler), ReturnCode::kNone);
  EXPECT_TRUE(handler.received.empty());
}

}  // namespace
}  // namespace tumbra
