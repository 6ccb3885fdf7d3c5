// The stream a peer sends, cut into frames and read as payloads: nothing crashes, the buffer
// never holds more than the longest frame allows, and what reads as a message, an
// acknowledgement or a chat line reads the same once written again.
#include <string>

#include "fuzz_input.h"
#include "net/frame.h"
#include "net/payload.h"
#include "net/receive_buffer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbra;
  const std::string_view stream(reinterpret_cast<const char*>(data), size);
  ReceiveBuffer buffer;
  // The first byte cuts the stream into chunks of that many bytes, as TCP may deliver it.
  const std::size_t chunk = size == 0 ? 1 : 1 + static_cast<std::uint8_t>(stream[0]);
  for (std::size_t at = size == 0 ? 0 : 1; at < size; at += chunk) {
    buffer.Append(stream.substr(at, chunk));
    while (std::optional<std::string> inside = buffer.NextFrame()) {
      std::optional<std::string> payload = OpenFrame(*inside);
      if (!payload) continue;
      fuzz::Expect(payload->size() <= kMaxPayloadLength);
      const Payload read = ReadPayload(*payload);
      switch (read.kind) {
        case Payload::Kind::kMessage: {
          const Payload again = ReadPayload(MessagePayload(read.message.seq, read.message.body));
          fuzz::Expect(again.kind == Payload::Kind::kMessage && again.message.seq == read.message.seq &&
                       again.message.body == read.message.body);
          break;
        }
        case Payload::Kind::kAck:
          fuzz::Expect(ReadPayload(AckPayload(read.ackSeq)).ackSeq == read.ackSeq);
          break;
        case Payload::Kind::kChat: {
          const Payload again = ReadPayload(ChatPayload(read.chatSender, read.chatText));
          fuzz::Expect(again.kind == Payload::Kind::kChat && again.chatText == read.chatText);
          break;
        }
        default: break;
      }
      // A payload framed again opens to itself.
      const std::string frame = BuildFrame(*payload);
      fuzz::Expect(OpenFrame(std::string_view(frame).substr(1, frame.size() - 2)) == payload);
    }
    if (buffer.Overflowed()) break;
    fuzz::Expect(buffer.Contents().size() <= kMaxFrameLength + chunk);
  }
  return 0;
}
