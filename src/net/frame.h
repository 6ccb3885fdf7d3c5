// The frames on the TCP stream: "$" + checksum + "@" + payload + "%", with no length prefix.
// The checksum is the sum of the payload's character codes (0..255), in plain decimal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumbra {

// The longest payload either side sends or accepts.
constexpr std::size_t kMaxPayloadLength = 32767;
// "$", the checksum of the longest payload (32767 * 255 has 7 digits), "@", payload, "%".
constexpr std::size_t kMaxFrameLength = 1 + 7 + 1 + kMaxPayloadLength + 1;

std::int64_t Checksum(std::string_view text);
// checksum + "@" + text: a frame without its "$" and "%".
std::string AddChecksum(std::string_view text);
// The whole frame for a payload.
std::string BuildFrame(std::string_view payload);

// Takes a frame's inside (checksum + "@" + payload) and returns the payload when the checksum
// is a plain decimal that matches and the payload is not too long; otherwise nothing.
std::optional<std::string> OpenFrame(std::string_view frame);

// Reads a plain decimal as sent on the wire: digits only, no sign, no leading zero, at most
// `maxDigits` digits. Anything else reads as nothing.
std::optional<std::int64_t> ReadWireNumber(std::string_view text, std::size_t maxDigits);

}  // namespace tumbra
