/*
 * Wraps a payload for the wire and checks it on the way back. OpenFrame expects the "$" and "%"
 * already removed, so it undoes AddChecksum rather than BuildFrame.
 */
#include "net/frame.h"

namespace tumbra {

std::int64_t Checksum(std::string_view text) {
  std::int64_t sum = 0;
  // Where char is signed, a byte of 200 would count as -56 without the cast.
  for (char c : text) sum += static_cast<unsigned char>(c);
  return sum;
}

std::string AddChecksum(std::string_view text) {
  std::string out = std::to_string(Checksum(text));
  out += '@';
  out.append(text);
  return out;
}

std::string BuildFrame(std::string_view payload) {
  std::string out = "$";
  out += AddChecksum(payload);
  out += '%';
  return out;
}

std::optional<std::int64_t> ReadWireNumber(std::string_view text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<std::string> OpenFrame(std::string_view frame) {
  // The first "@" ends the checksum, so the payload may hold more of them: "259@a@b" opens to
  // "a@b".
  const std::size_t at = frame.find('@');
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view payload = frame.substr(at + 1);
  if (payload.size() > kMaxPayloadLength) return std::nullopt;
  const std::optional<std::int64_t> sum = ReadWireNumber(frame.substr(0, at), 7);
  if (!sum || *sum != Checksum(payload)) return std::nullopt;
  return std::string(payload);
}

}  // namespace tumbra
