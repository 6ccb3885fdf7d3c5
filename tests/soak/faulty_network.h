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

 private:
  friend class FaultyStream;
  NetworkService& wrapped_;
  Random rng_;
  double rate_;
  FaultCounts counts_;
};

}  // namespace tumbra::soak
