/*
 * Both ends share one Wire, and each knows its side, 0 or 1. Send appends to the other side's
 * buffer and Receive takes from its own. The open flag is shared too, so closing either end stops
 * sending at both, while bytes already waiting can still be received.
 */
#include "platform/scripted_connection.h"

namespace tumbra {

struct MemoryConnection::Wire {
  std::string toSide[2];  // bytes waiting to be received by side 0 and side 1
  bool open = true;
};

MemoryConnection::MemoryConnection(std::shared_ptr<Wire> wire, int side)
    : wire_(std::move(wire)), side_(side) {}

MemoryConnection::~MemoryConnection() { Close(); }

void MemoryConnection::Send(std::string_view bytes) {
  if (!wire_->open) return;
  wire_->toSide[1 - side_].append(bytes);
  sentSoFar_.append(bytes);
}

std::string MemoryConnection::Receive(std::size_t maxBytes) {
  std::string& waiting = wire_->toSide[side_];
  std::string arrived;
  // With "abcde" waiting, Receive(2) returns "ab" and leaves "cde"; Receive(5) or more swaps the
  // whole buffer out and leaves it empty.
  if (maxBytes >= waiting.size()) {
    arrived.swap(waiting);
  } else {
    arrived = waiting.substr(0, maxBytes);
    waiting.erase(0, maxBytes);
  }
  return arrived;
}

std::string MemoryConnection::WaitingHere() const { return wire_->toSide[side_]; }

std::string MemoryConnection::WaitingThere() const { return wire_->toSide[1 - side_]; }

bool MemoryConnection::IsOpen() const { return wire_->open; }

void MemoryConnection::Close() { wire_->open = false; }

std::pair<std::unique_ptr<MemoryConnection>, std::unique_ptr<MemoryConnection>>
MakeMemoryConnectionPair() {
  auto wire = std::make_shared<MemoryConnection::Wire>();
  return {std::make_unique<MemoryConnection>(wire, 0), std::make_unique<MemoryConnection>(wire, 1)};
}

}  // namespace tumbra
