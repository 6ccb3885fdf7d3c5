// Sockets in memory for tests: one switchboard shared by several programs in one process. A
// program listens on a port; another connects to that port (any host name) and gets an
// in-memory connection whose other end waits at the listener. Nothing blocks or is lost.
#pragma once

#include <memory>
#include <string>

#include "platform/network.h"

namespace tumbra {

class ScriptedNetwork : public NetworkService {
 public:
  ScriptedNetwork();
  ~ScriptedNetwork() override;

  // Port 0 gets the next free port from 50000 up; a port already listened on is refused.
  std::unique_ptr<Listener> Listen(int port) override;
  // No listener on the port: a connection that is closed at once, as a refused one.
  std::unique_ptr<Connection> Connect(const std::string& host, int port) override;

  struct Board;  // the ports and what waits at them

 private:
  std::shared_ptr<Board> board_;
};

}  // namespace tumbra
