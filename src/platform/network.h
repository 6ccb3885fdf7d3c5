// Real sockets as the engine sees them: listening for clients and connecting to a host. All
// progress (accepting, connecting, moving bytes) happens while the platform lets events run,
// so nothing here blocks and no thread of ours is involved.
#pragma once

#include <memory>
#include <string>

#include "platform/connection.h"

namespace tumbra {

class Listener {
 public:
  virtual ~Listener() = default;

  // False when the port could not be taken (in use, not allowed); ErrorText says why.
  virtual bool IsListening() const = 0;
  // The port listened on; the one the system chose when 0 was asked for. 0 when not listening.
  virtual int Port() const = 0;
  virtual std::string ErrorText() const = 0;
  // The next client that connected and was not taken yet, already open; null when none waits.
  virtual std::unique_ptr<Connection> Accept() = 0;
  // Stops listening; connections accepted before stay as they are.
  virtual void Close() = 0;
};

class NetworkService {
 public:
  virtual ~NetworkService() = default;

  // Listens on every local address; port 0 lets the system choose.
  virtual std::unique_ptr<Listener> Listen(int port) = 0;
  // A connection to a host name or a dotted address. It is connecting until the host answers
  // or the attempt fails; what is sent meanwhile goes out once it is open. A port outside
  // 1..65535 gives a connection that is closed at once.
  virtual std::unique_ptr<Connection> Connect(const std::string& host, int port) = 0;
};

}  // namespace tumbra
