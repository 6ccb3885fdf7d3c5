// One TCP connection as the engine sees it: bytes out, bytes that have arrived, open or not.
// The Qt platform wraps a socket; tests use the in-memory pair of scripted_connection.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tumbra {

// A connection that was asked for is connecting until the peer answers (open) or it fails
// (closed); one that was accepted starts open. Closed is for good.
enum class ConnectionState { kConnecting, kOpen, kClosed };

class Connection {
 public:
  virtual ~Connection() = default;

  // Sends the bytes in order; does nothing once the connection is closed.
  virtual void Send(std::string_view bytes) = 0;
  // Takes at most `maxBytes` of what has arrived, oldest first; the rest stays for the next
  // call (a socket then stops reading, so a peer that sends faster than it is read only slows
  // itself). What the peer sent before it closed can still be read after IsOpen turned false.
  virtual std::string Receive(std::size_t maxBytes) = 0;
  // Everything that has arrived.
  std::string Receive() { return Receive(std::string::npos); }
  // True only while open: false while still connecting, and once either side closed or the
  // link broke.
  virtual bool IsOpen() const = 0;
  virtual void Close() = 0;
  // Connections that are open from the start only need IsOpen.
  virtual ConnectionState State() const {
    return IsOpen() ? ConnectionState::kOpen : ConnectionState::kClosed;
  }
};

}  // namespace tumbra
