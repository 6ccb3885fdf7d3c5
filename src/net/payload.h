// The four forms a payload takes: a sequenced message ("42@BuhBump"), an acknowledgement
// ("Roger,42"), a goodbye ("SeeYa") and a chat line ("Pssst@2@hello"). Reading one checks
// every count and range, so whatever a peer sends yields a well-formed value or kBad.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbra {

constexpr const char* kAckKeyword = "Roger";
constexpr const char* kGoodbyeKeyword = "SeeYa";
constexpr const char* kChatKeyword = "Pssst";
// Chat senders are the slots 1..6, or 0 for a host without a single local human.
constexpr int kMaxChatSender = 6;

// True when the text holds a frame mark ("$" or "%"), which would break the frame it rides in.
bool HasFrameMark(std::string_view text);

std::string MessagePayload(std::int32_t seq, std::string_view body);
std::string AckPayload(std::int32_t seq);
std::string GoodbyePayload();
std::string ChatPayload(int sender, std::string_view text);

// A received sequenced message. Field n is comma field n of the body; field 1 is the keyword.
struct NetMessage {
  std::int32_t seq = 0;
  std::string body;
  std::vector<std::string> fields;

  std::string Keyword() const { return Field(1); }
  int FieldCount() const { return static_cast<int>(fields.size()); }
  // Field n (from 1), or empty when the message has fewer fields.
  std::string Field(int n) const;
  // Field n as a plain decimal within lo..hi, or nothing.
  std::optional<std::int32_t> NumberField(int n, std::int32_t lo, std::int32_t hi) const;
};

struct Payload {
  enum class Kind { kBad, kMessage, kAck, kGoodbye, kChat };
  Kind kind = Kind::kBad;
  NetMessage message;      // kMessage
  std::int32_t ackSeq = 0; // kAck
  int chatSender = 0;      // kChat
  std::string chatText;    // kChat
};

Payload ReadPayload(std::string_view payload);

// A sequence number as it stands on the wire: a plain decimal within 1..99999.
std::optional<std::int32_t> ReadSequenceNumber(std::string_view text);

}  // namespace tumbra
