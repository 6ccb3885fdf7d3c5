// What has arrived on one connection and is not yet taken as frames (StringQ). Takes the TCP
// stream in chunks of any size and gives back whole frames, one at a time.
//
// A frame is taken from the front without moving the rest; the taken part is let go once it is
// the larger half, so each character is copied a bounded number of times however the stream is
// cut. The connection reads at most Room() more, so one peer never holds more than
// kMaxUnreadBytes here; what it sends beyond that waits on its side of the socket.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "net/frame.h"

namespace tumbra {

// Room for the longest legal frame whole, with as much again of what follows it.
constexpr std::size_t kMaxUnreadBytes = 2 * kMaxFrameLength;

class ReceiveBuffer {
 public:
  void Append(std::string_view data);
  // The inside of the next whole frame (between "$" and the first "%" after it), or nothing
  // while the rest has not arrived. Characters before a "$" are thrown away.
  std::optional<std::string> NextFrame();
  // The inside of the next whole frame without taking it, or nothing.
  std::optional<std::string> PeekFrame() const;
  // True when the buffer holds more than the longest legal frame without its closing "%": no
  // honest peer sends that, and waiting on would let the buffer grow without bound.
  bool Overflowed() const { return overflowed_; }
  void Clear();
  // What is held and not taken yet.
  std::string_view Contents() const { return std::string_view(data_).substr(head_); }
  // How much more the connection may hand over now.
  std::size_t Room() const;

 private:
  // Lets go of the taken part once it is at least half of what is kept.
  void Compact();

  std::string data_;
  std::size_t head_ = 0;  // where the part not taken yet begins
  bool overflowed_ = false;
};

}  // namespace tumbra
