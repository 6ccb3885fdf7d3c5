// A desktop without a screen, for the command-line tools: no events, no windows; messages go to
// the error stream so a file error is still seen. The clock is the sum of the sleeps, so a pause
// passes at once.
#pragma once

#include <ostream>

#include "platform/platform.h"

namespace tumbra {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(std::ostream& messages) : messages_(messages) {}

  void DoEvents() override {}
  std::int64_t NowMs() override { return clockMs_; }
  void Sleep(int ms) override { clockMs_ += ms; }
  std::string ShortDateTime() override;
  void SetTimer(TimerId, int, bool) override {}
  MessageResult ShowMessage(const std::string& text, const std::string& title,
                            MessageButtons buttons, MessageIcon) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override { return {}; }
  ScreenSize GetScreenSize() override { return {1024, 768}; }
  ScreenSize GetFreeArea() override { return {1024, 768}; }
  FrameExtents GetFrameExtents() override { return {}; }
  bool AcquireSingleInstance(const std::string&) override { return true; }
  void ShowWindow(WindowId, bool) override {}
  void CloseWindow(WindowId) override {}
  bool IsWindowOpen(WindowId) override { return false; }
  void PlaySound(const std::string&) override {}
  void ShowHelp(const std::string&) override {}
  void RefreshWindow() override {}
  void PaintMap() override {}
  void RestoreWindow() override {}
  void Quit() override { quitRequested_ = true; }
  bool QuitRequested() const override { return quitRequested_; }

 private:
  std::ostream& messages_;
  std::int64_t clockMs_ = 0;
  bool quitRequested_ = false;
};

}  // namespace tumbra
