// One TCP connection as the engine sees it: bytes out, bytes that have arrived, open or not.
// The Qt platform wraps a socket; tests use the in-memory pair of scripted_connection.h.
#pragma once

#include <string>
#include <string_view>

namespace tumbra {

class Connection {
 public:
  virtual ~Connection() = default;

  // Sends the bytes in order; does nothing once the connection is closed.
  virtual void Send(std::string_view bytes) = 0;
  // Takes everything that has arrived since the last call, in arrival order. What the peer
  // sent before it closed can still be read after IsOpen turned false.
  virtual std::string Receive() = 0;
  // False once either side closed or the link broke.
  virtual bool IsOpen() const = 0;
  virtual void Close() = 0;
};

}  // namespace tumbra
