// Sockets of ours that damage the stream the way a bad line or a buggy peer would: frames
// dropped, sent twice, cut in two and delivered a tick apart, held back and merged with the
// next, or with one byte changed. Both directions of every connection made through it are
// damaged; listening is left to the network it wraps.
#pragma once

#include <memory>
#include <string>

#include "base/random.h"
#include "platform/network.h"

namespace tumbra::soak {

struct FaultCounts {
  long frames = 0, dropped = 0, doubled = 0, split = 0, merged = 0, corrupted = 0;
};

class FaultyNetwork : public NetworkService {
 public:
  // `rate` is the chance that a frame meets each kind of fault.
  FaultyNetwork(NetworkService& wrapped, std::uint64_t seed, double rate)
      : wrapped_(wrapped), rng_(seed), rate_(rate) {}

  std::unique_ptr<Listener> Listen(int port) override { return wrapped_.Listen(port); }
  std::unique_ptr<Connection> Connect(const std::string& host, int port) override;

  const FaultCounts& Counts() const { return counts_; }

  // Writes the payloads of the first connection made, as they were sent before any fault, one
  // a line: what the program sent to `sent`, what it received to `received`. Seeds for the
  // fuzzing harnesses that play the other end.
  void CaptureFirstConnection(const std::string& sent, const std::string& received) {
    captureSent_ = sent;
    captureReceived_ = received;
  }

 private:
  friend class FaultyStream;
  friend class FaultyConnection;
  NetworkService& wrapped_;
  Random rng_;
  double rate_;
  FaultCounts counts_;
  std::string captureSent_, captureReceived_;
  int connections_ = 0;
};

}  // namespace tumbra::soak
