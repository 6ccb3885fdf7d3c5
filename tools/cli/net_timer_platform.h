// The desktop a network copy without a window runs on: another desktop's events, sockets and
// messages, with the network timer run among the events as a window's timer would run it. The
// engine's waits (a full message queue waiting for an acknowledgement) rely on that.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace tumbra::cli {

class NetTimerPlatform : public Platform {
 public:
  explicit NetTimerPlatform(Platform& inner) : inner_(inner) {}

  // Runs after a turn of the inner desktop's events while the network timer is on, once its
  // interval has passed.
  void SetNetTimerTick(std::function<void()> tick) { tick_ = std::move(tick); }

  void DoEvents() override;
  std::int64_t NowMs() override { return inner_.NowMs(); }
  void Sleep(int ms) override { inner_.Sleep(ms); }
  std::string ShortDateTime() override { return inner_.ShortDateTime(); }
  void SetTimer(TimerId id, int intervalMs, bool enabled) override;
  MessageResult ShowMessage(const std::string& text, const std::string& title,
                            MessageButtons buttons, MessageIcon icon) override {
    return inner_.ShowMessage(text, title, buttons, icon);
  }
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& r) override {
    return inner_.OpenFileDialog(r);
  }
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& r) override {
    return inner_.SaveFileDialog(r);
  }
  ScreenSize GetScreenSize() override { return inner_.GetScreenSize(); }
  ScreenSize GetFreeArea() override { return inner_.GetFreeArea(); }
  FrameExtents GetFrameExtents() override { return inner_.GetFrameExtents(); }
  bool AcquireSingleInstance(const std::string& folder) override {
    return inner_.AcquireSingleInstance(folder);
  }
  void ShowWindow(WindowId id, bool modal) override { inner_.ShowWindow(id, modal); }
  void CloseWindow(WindowId id) override { inner_.CloseWindow(id); }
  bool IsWindowOpen(WindowId id) override { return inner_.IsWindowOpen(id); }
  void PlaySound(const std::string& path) override { inner_.PlaySound(path); }
  void ShowHelp(const std::string& path) override { inner_.ShowHelp(path); }
  void PaintMap() override { inner_.PaintMap(); }
  void RefreshWindow() override { inner_.RefreshWindow(); }
  void RestoreWindow() override { inner_.RestoreWindow(); }
  NetworkService* Network() override { return inner_.Network(); }
  void Quit() override { inner_.Quit(); }
  bool QuitRequested() const override { return inner_.QuitRequested(); }

 private:
  Platform& inner_;
  std::function<void()> tick_;
  bool netTimerOn_ = false;
  int netIntervalMs_ = 1;
  std::int64_t lastTickMs_ = INT64_MIN / 2;
};

}  // namespace tumbra::cli
