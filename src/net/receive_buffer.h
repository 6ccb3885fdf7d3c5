// What has arrived on one connection and is not yet taken as frames (StringQ). Takes the TCP
// stream in chunks of any size and gives back whole frames, one at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tumbra {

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
  const std::string& Contents() const { return data_; }

 private:
  std::string data_;
  bool overflowed_ = false;
};

}  // namespace tumbra
