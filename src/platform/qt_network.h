// Sockets on Qt Network. They need a QCoreApplication (or QApplication) and move on only while
// its events run; every connection and listener made here must be gone before it is.
#pragma once

#include <memory>
#include <string>

#include "platform/network.h"

namespace tumbra {

class QtNetworkService : public NetworkService {
 public:
  std::unique_ptr<Listener> Listen(int port) override;
  std::unique_ptr<Connection> Connect(const std::string& host, int port) override;
};

}  // namespace tumbra
