#include "faulty_network.h"

#include <fstream>

#include "net/frame.h"
#include "platform/connection.h"

namespace tumbra::soak {

// One direction of a connection: whole frames are found in what passes and meet their faults;
// what is held back goes out on the next pass.
class FaultyStream {
 public:
  FaultyStream(FaultyNetwork& net, const std::string& capture) : net_(net) {
    if (!capture.empty()) capture_.open(capture, std::ios::binary);
  }

  std::string Pass(const std::string& bytes) {
    std::string out = std::move(held_);
    held_.clear();
    partial_ += bytes;
    std::size_t at = 0;
    while (true) {
      const std::size_t start = partial_.find('$', at);
      const std::size_t end = start == std::string::npos ? start : partial_.find('%', start);
      if (end == std::string::npos) break;
      out += partial_.substr(at, start - at);  // what lies between frames goes as it is
      Frame(partial_.substr(start, end - start + 1), out);
      at = end + 1;
    }
    partial_.erase(0, at);
    return out;
  }

 private:
  bool Roll() { return net_.rng_.Draw() < net_.rate_; }

  void Frame(std::string frame, std::string& out) {
    if (capture_.is_open()) {
      if (auto payload = OpenFrame(std::string_view(frame).substr(1, frame.size() - 2)))
        capture_ << *payload << '\n' << std::flush;
    }
    FaultCounts& n = net_.counts_;
    ++n.frames;
    if (Roll()) {
      ++n.dropped;
      return;
    }
    if (Roll()) {
      ++n.corrupted;
      const std::size_t k = static_cast<std::size_t>(net_.rng_.Draw() * frame.size());
      frame[k] = static_cast<char>(frame[k] ^ (1 + static_cast<int>(net_.rng_.Draw() * 127)));
    }
    if (Roll()) {
      ++n.doubled;
      out += frame;
    }
    if (Roll()) {
      ++n.split;
      const std::size_t cut = 1 + static_cast<std::size_t>(net_.rng_.Draw() * (frame.size() - 1));
      out += frame.substr(0, cut);
      held_ += frame.substr(cut);
      return;
    }
    if (Roll()) {
      ++n.merged;
      held_ += frame;
      return;
    }
    out += frame;
  }

  FaultyNetwork& net_;
  std::string partial_;  // the start of a frame whose end has not passed yet
  std::string held_;     // what goes out on the next pass
  std::ofstream capture_;
};

class FaultyConnection : public Connection {
 public:
  FaultyConnection(std::unique_ptr<Connection> inner, FaultyNetwork& net, bool capture)
      : inner_(std::move(inner)),
        out_(net, capture ? net.captureSent_ : std::string()),
        in_(net, capture ? net.captureReceived_ : std::string()) {}

  void Send(std::string_view bytes) override { inner_->Send(out_.Pass(std::string(bytes))); }
  using Connection::Receive;
  std::string Receive(std::size_t maxBytes) override {
    inner_->Send(out_.Pass(""));  // what was held back goes out a pump later
    return in_.Pass(inner_->Receive(maxBytes));
  }
  bool IsOpen() const override { return inner_->IsOpen(); }
  void Close() override { inner_->Close(); }
  ConnectionState State() const override { return inner_->State(); }

 private:
  std::unique_ptr<Connection> inner_;
  FaultyStream out_, in_;
};

std::unique_ptr<Connection> FaultyNetwork::Connect(const std::string& host, int port) {
  return std::make_unique<FaultyConnection>(wrapped_.Connect(host, port), *this,
                                            connections_++ == 0);
}

}  // namespace tumbra::soak
