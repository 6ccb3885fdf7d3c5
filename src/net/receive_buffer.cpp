#include "net/receive_buffer.h"

#include "net/frame.h"

namespace tumbra {

void ReceiveBuffer::Append(std::string_view data) {
  if (overflowed_) return;
  data_.append(data);
}

std::optional<std::string> ReceiveBuffer::NextFrame() {
  if (data_.empty()) return std::nullopt;
  const std::size_t start = data_.find('$');
  if (start == std::string::npos) {
    data_.clear();
    return std::nullopt;
  }
  data_.erase(0, start);
  const std::size_t end = data_.find('%');
  if (end == std::string::npos) {
    if (data_.size() > kMaxFrameLength) {
      overflowed_ = true;
      data_.clear();
    }
    return std::nullopt;
  }
  std::string frame = data_.substr(1, end - 1);
  data_.erase(0, end + 1);
  return frame;
}

std::optional<std::string> ReceiveBuffer::PeekFrame() const {
  const std::size_t start = data_.find('$');
  if (start == std::string::npos) return std::nullopt;
  const std::size_t end = data_.find('%', start);
  if (end == std::string::npos) return std::nullopt;
  return data_.substr(start + 1, end - start - 1);
}

void ReceiveBuffer::Clear() {
  data_.clear();
  overflowed_ = false;
}

}  // namespace tumbra
