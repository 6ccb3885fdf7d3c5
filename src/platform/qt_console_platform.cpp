/*
 * Pumps Qt events in short slices and keeps real time in place of summed sleeps.
 */
#include "platform/qt_console_platform.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>

namespace tumbra {

namespace {

// QCoreApplication keeps a reference to these for its whole life.
int consoleArgc = 1;
char consoleName[] = "tumbra-cli";
char* consoleArgv[] = {consoleName, nullptr};

}  // namespace

QtConsolePlatform::QtConsolePlatform(std::ostream& messages) : HeadlessPlatform(messages) {
  // Qt allows one application object per process, so an existing one is used.
  if (QCoreApplication::instance() == nullptr) {
    app_ = std::make_unique<QCoreApplication>(consoleArgc, consoleArgv);
  }
}

// Defaulted here because unique_ptr needs the complete QCoreApplication to delete it.
QtConsolePlatform::~QtConsolePlatform() = default;

// Returns once nothing is pending, or after about 20 ms of steady events.
void QtConsolePlatform::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }

std::int64_t QtConsolePlatform::NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace tumbra

namespace tumbra {

void QtConsolePlatform::Sleep(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace tumbra
