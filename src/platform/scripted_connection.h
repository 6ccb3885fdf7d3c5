// An in-memory connection pair: what one end sends, the other end receives, with nothing lost
// or reordered. Lets tests run a host and its clients in one process without sockets.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/connection.h"

namespace tumbra {

class MemoryConnection : public Connection {
 public:
  struct Wire;  // the state both ends share

  MemoryConnection(std::shared_ptr<Wire> wire, int side);
  // An end that goes away closes the link, as a socket does.
  ~MemoryConnection() override;

  void Send(std::string_view bytes) override;
  using Connection::Receive;
  std::string Receive(std::size_t maxBytes) override;
  bool IsOpen() const override;
  void Close() override;

  // The bytes on the wire not taken yet: those waiting at this end and at the other one. A
  // harness that keeps a moment of a program keeps what was still travelling.
  std::string WaitingHere() const;
  std::string WaitingThere() const;

  // Everything this end has sent so far, for tests that check the exact bytes.
  const std::string& SentSoFar() const { return sentSoFar_; }

 private:
  std::shared_ptr<Wire> wire_;
  int side_;
  std::string sentSoFar_;
};

// Two connected ends; closing either closes both, as a broken TCP link would.
std::pair<std::unique_ptr<MemoryConnection>, std::unique_ptr<MemoryConnection>>
MakeMemoryConnectionPair();

}  // namespace tumbra
