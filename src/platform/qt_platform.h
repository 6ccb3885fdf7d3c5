// The desktop on Qt 6: event pump, clock, timers, message boxes, file dialogs, the screen, the
// single-instance lock, the help viewer and the sockets.
#pragma once

#include <QElapsedTimer>
#include <QLockFile>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "platform/platform.h"
#include "platform/qt_network.h"

class QMainWindow;
class QSoundEffect;
class QTextBrowser;
class QWidget;

namespace tumbra {

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  // The window that dialogs belong to and whose frame is measured.
  void AttachWindow(QMainWindow* window) { window_ = window; }
  // The window draws itself at a zoom (in half steps, 2 = 100 %) while the game lays it out at
  // 100 %: the frame extents count the menu bar at the height it has at 100 %. Called before
  // the window takes up the new zoom.
  void SetWindowZoom(int halfSteps);
  // Called for every timer tick; the app routes it to the engine.
  void SetTimerHandler(std::function<void(TimerId)> handler) { timerHandler_ = std::move(handler); }
  // Called when the engine's window model should be shown.
  void SetRefreshHandler(std::function<void()> handler) { refreshHandler_ = std::move(handler); }
  // Makes the program's other windows when they are first shown: the window for an id over a
  // parent, or nullptr for one that is not built yet.
  using WindowFactory = std::function<QWidget*(WindowId id, QWidget* parent)>;
  void SetWindowFactory(WindowFactory factory) { windowFactory_ = std::move(factory); }
  // Called when the map picture should be shown again.
  void SetPaintMapHandler(std::function<void()> handler) { paintMapHandler_ = std::move(handler); }

  // For tests that drive the timers tick by tick: the Qt timers stop for good and SetTimer only
  // records which timers run. FireTimer delivers one tick the way a timeout would, and
  // `whileEventsRun` runs at every DoEvents for the ticks that would come meanwhile.
  void DriveTimersByHand(std::function<void()> whileEventsRun);
  bool TimerRunning(TimerId id) const { return running_[static_cast<std::size_t>(id)]; }
  void FireTimer(TimerId id) {
    if (timerHandler_) timerHandler_(id);
  }

  void DoEvents() override;
  std::int64_t NowMs() override { return clock_.elapsed(); }
  void Sleep(int ms) override;
  std::string ShortDateTime() override;
  void SetTimer(TimerId id, int intervalMs, bool enabled) override;
  MessageResult ShowMessage(const std::string& text, const std::string& title,
                            MessageButtons buttons, MessageIcon icon) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  ScreenSize GetScreenSize() override;
  ScreenSize GetFreeArea() override;
  FrameExtents GetFrameExtents() override;
  bool AcquireSingleInstance(const std::string& programFolder) override;
  void ShowWindow(WindowId id, bool modal) override;
  void CloseWindow(WindowId id) override;
  bool IsWindowOpen(WindowId id) override;
  void PlaySound(const std::string& path) override;
  void ShowHelp(const std::string& path) override;
  void RefreshWindow() override;
  void PaintMap() override;
  void RestoreWindow() override;
  NetworkService* Network() override { return &network_; }
  void Quit() override;
  bool QuitRequested() const override { return quitRequested_; }

 private:
  QPointer<QMainWindow> window_;
  int zoomHalfSteps_ = 2;
  int menuAt100_ = -1;  // the menu bar's height at 100 %, once the window left it
  QElapsedTimer clock_;
  std::array<QTimer, kTimerCount> timers_;
  bool byHand_ = false;
  std::array<bool, kTimerCount> running_{};
  std::function<void()> whileEventsRun_;
  std::function<void(TimerId)> timerHandler_;
  std::function<void()> refreshHandler_;
  std::function<void()> paintMapHandler_;
  std::unique_ptr<QLockFile> instanceLock_;
  std::array<QPointer<QWidget>, static_cast<std::size_t>(WindowId::kCount)> windows_;
  // The help viewer while it is open.
  QPointer<QTextBrowser> helpViewer_;
  WindowFactory windowFactory_;
  // One player for every effect, so a new sound cuts off the one before; made at the first
  // sound, and never when the machine has no audio output.
  std::unique_ptr<QSoundEffect> sound_;
  bool noAudio_ = false;
  bool quitRequested_ = false;
  QtNetworkService network_;
};

}  // namespace tumbra
