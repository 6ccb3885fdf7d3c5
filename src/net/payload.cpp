#include "net/payload.h"

#include "net/frame.h"
#include "net/sequence.h"
#include "storage/text_fields.h"

namespace tumbra {

namespace {

std::vector<std::string> SplitAll(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t next = text.find(separator, start);
    if (next == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, next - start));
    start = next + 1;
  }
}

}  // namespace

bool HasFrameMark(std::string_view text) {
  return text.find_first_of("$%") != std::string_view::npos;
}

std::string MessagePayload(std::int32_t seq, std::string_view body) {
  std::string out = std::to_string(seq);
  out += '@';
  out.append(body);
  return out;
}

std::string AckPayload(std::int32_t seq) {
  return std::string(kAckKeyword) + "," + std::to_string(seq);
}

std::string GoodbyePayload() { return kGoodbyeKeyword; }

std::string ChatPayload(int sender, std::string_view text) {
  std::string out = std::string(kChatKeyword) + "@" + std::to_string(sender) + "@";
  out.append(text);
  return out;
}

std::string NetMessage::Field(int n) const {
  if (n < 1 || n > FieldCount()) return std::string();
  return fields[static_cast<std::size_t>(n - 1)];
}

std::optional<std::int32_t> NetMessage::NumberField(int n, std::int32_t lo, std::int32_t hi) const {
  if (n < 1 || n > FieldCount()) return std::nullopt;
  const std::optional<std::int64_t> value = ReadWireNumber(fields[static_cast<std::size_t>(n - 1)], 10);
  if (!value || *value < lo || *value > hi) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

std::optional<std::int32_t> ReadSequenceNumber(std::string_view text) {
  const std::optional<std::int64_t> value = ReadWireNumber(text, 5);
  if (!value || *value < 1 || *value > kMaxSequenceNumber) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

Payload ReadPayload(std::string_view payload) {
  Payload out;
  if (payload.empty() || payload.size() > kMaxPayloadLength) return out;

  const std::string firstComma = GetField(payload, 1);
  if (firstComma == kAckKeyword) {
    const std::vector<std::string> parts = SplitAll(payload, ',');
    if (parts.size() != 2) return out;
    const std::optional<std::int32_t> seq = ReadSequenceNumber(parts[1]);
    if (!seq) return out;
    out.kind = Payload::Kind::kAck;
    out.ackSeq = *seq;
    return out;
  }
  if (firstComma == kGoodbyeKeyword) {
    out.kind = Payload::Kind::kGoodbye;
    return out;
  }

  const std::size_t at = payload.find('@');
  if (at == std::string_view::npos) return out;
  const std::string_view head = payload.substr(0, at);
  if (head == kChatKeyword) {
    const std::vector<std::string> parts = SplitAll(payload, '@');
    if (parts.size() < 3) return out;
    const std::optional<std::int64_t> sender = ReadWireNumber(parts[1], 1);
    if (!sender || *sender > kMaxChatSender) return out;
    out.kind = Payload::Kind::kChat;
    out.chatSender = static_cast<int>(*sender);
    out.chatText = parts[2];
    return out;
  }

  const std::optional<std::int32_t> seq = ReadSequenceNumber(head);
  const std::string_view body = payload.substr(at + 1);
  if (!seq || body.empty()) return out;
  std::vector<std::string> fields = SplitAll(body, ',');
  if (fields.front().empty()) return out;
  out.kind = Payload::Kind::kMessage;
  out.message.seq = *seq;
  out.message.body = std::string(body);
  out.message.fields = std::move(fields);
  return out;
}

}  // namespace tumbra
