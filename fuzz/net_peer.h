// A peer of ours at the other end of a program's connection, sending what the fuzzer wrote.
// The input is lines: each line is a payload ("7@IWillBe,2,Bob", "Roger,3", "Pssst@2@hi"),
// sent in a frame with its checksum so the fuzzer works on the messages themselves; a line
// that starts with "!" is sent as the bytes after it stand, frame marks and all.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/frame.h"
#include "net/payload.h"
#include "net/receive_buffer.h"
#include "platform/connection.h"

namespace tumbra::fuzz {

inline std::vector<std::string> PeerSends(std::string_view input) {
  std::vector<std::string> out;
  while (!input.empty()) {
    const std::size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    if (!line.empty() && line.front() == '!')
      out.emplace_back(line.substr(1));
    else
      out.push_back(BuildFrame(line));
  }
  return out;
}

struct FuzzPeer {
  std::unique_ptr<Connection> end;
  ReceiveBuffer arrived;

  // Acknowledges every sequenced message that arrived, as an honest peer's transport does, so
  // the program's queue moves on.
  void AckWhatArrived() {
    if (!end) return;
    arrived.Append(end->Receive());
    while (std::optional<std::string> inside = arrived.NextFrame()) {
      const std::optional<std::string> payload = OpenFrame(*inside);
      if (!payload) continue;
      const Payload read = ReadPayload(*payload);
      if (read.kind == Payload::Kind::kMessage) end->Send(BuildFrame(AckPayload(read.message.seq)));
    }
    if (arrived.Overflowed()) arrived.Clear();
  }
};

}  // namespace tumbra::fuzz
