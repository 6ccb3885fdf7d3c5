#include "net/receive_buffer.h"

namespace tumbra {

void ReceiveBuffer::Append(std::string_view data) {
  if (overflowed_) return;
  data_.append(data);
}

std::size_t ReceiveBuffer::Room() const {
  const std::size_t held = data_.size() - head_;
  return held >= kMaxUnreadBytes ? 0 : kMaxUnreadBytes - held;
}

void ReceiveBuffer::Compact() {
  if (head_ == data_.size()) {
    data_.clear();
    head_ = 0;
  } else if (head_ >= data_.size() - head_) {
    data_.erase(0, head_);
    head_ = 0;
  }
}

std::optional<std::string> ReceiveBuffer::NextFrame() {
  if (head_ == data_.size()) return std::nullopt;
  const std::size_t start = data_.find('$', head_);
  if (start == std::string::npos) {
    data_.clear();
    head_ = 0;
    return std::nullopt;
  }
  head_ = start;
  const std::size_t end = data_.find('%', start);
  if (end == std::string::npos) {
    if (data_.size() - head_ > kMaxFrameLength) {
      overflowed_ = true;
      data_.clear();
      head_ = 0;
    } else {
      Compact();
    }
    return std::nullopt;
  }
  std::string frame = data_.substr(start + 1, end - start - 1);
  head_ = end + 1;
  Compact();
  return frame;
}

std::optional<std::string> ReceiveBuffer::PeekFrame() const {
  const std::size_t start = data_.find('$', head_);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t end = data_.find('%', start);
  if (end == std::string::npos) return std::nullopt;
  return data_.substr(start + 1, end - start - 1);
}

void ReceiveBuffer::Clear() {
  data_.clear();
  head_ = 0;
  overflowed_ = false;
}

}  // namespace tumbra
