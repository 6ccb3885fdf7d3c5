// The headless desktop of the command-line tools, with real sockets. Events are Qt's: DoEvents
// runs them, and a QCoreApplication is made here when the process has none yet. Its clock is
// real, and so are its sleeps: the engine sleeps only where it waits for a peer (a full queue,
// a connection being made, goodbyes leaving), which would otherwise spin a core.
#pragma once

#include <memory>
#include <ostream>

#include "platform/headless_platform.h"
#include "platform/qt_network.h"

class QCoreApplication;

namespace tumbra {

class QtConsolePlatform : public HeadlessPlatform {
 public:
  explicit QtConsolePlatform(std::ostream& messages);
  ~QtConsolePlatform() override;

  void DoEvents() override;
  // Real time: peers answer in it, and a client waits for its host to go quiet by it.
  std::int64_t NowMs() override;
  void Sleep(int ms) override;
  NetworkService* Network() override { return &network_; }

 private:
  std::unique_ptr<QCoreApplication> app_;  // only when made here
  QtNetworkService network_;
};

}  // namespace tumbra
