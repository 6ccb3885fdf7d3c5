// A desktop for tests and headless runs: answers dialogs from a script, records what was shown,
// and runs no real event loop or timers.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tumbra {

class ScriptedPlatform : public Platform {
 public:
  struct Message {
    std::string text;
    std::string title;
    MessageButtons buttons;
    MessageIcon icon;
  };
  struct Timer {
    int interval = 0;
    bool enabled = false;
  };

  // Script. Message boxes take answers from the front of `answers` (Ok / Yes when empty);
  // file dialogs take paths from `openPaths` / `savePaths` (cancelled when empty).
  std::deque<MessageResult> answers;
  std::deque<std::string> openPaths;
  std::deque<std::string> savePaths;
  ScreenSize screen{1280, 1024};
  ScreenSize freeArea{1280, 994};  // the screen less a desktop panel
  FrameExtents frame{8, 46, 42};
  bool otherInstanceRunning = false;
  std::string dateTime = "12/15/2026 10:30:00";
  // Runs at every DoEvents, so a test can act "in the middle" of a long operation.
  std::function<void()> onDoEvents;
  // Runs while a message box waits for its answer, standing in for the timers that fire then.
  std::function<void()> onMessage;
  // Runs when a modal window is shown, standing in for what the user does in it.
  std::function<void(WindowId)> onModal;
  // Runs when any window is shown, before a modal one's onModal.
  std::function<void(WindowId, bool modal)> onShow;

  // Sockets for the programs of one test, when it plays over a network (ScriptedNetwork).
  NetworkService* network = nullptr;

  // Records.
  std::vector<Message> messages;
  std::vector<FileDialogRequest> fileDialogs;
  std::vector<std::string> helpShown;
  std::vector<std::string> soundsPlayed;
  std::vector<WindowId> windowsShown;
  std::array<Timer, kTimerCount> timers{};
  std::array<bool, static_cast<std::size_t>(WindowId::kCount)> open{};
  int doEventsCalls = 0;
  int refreshes = 0;
  int mapPaints = 0;
  int restores = 0;
  bool quitRequested = false;
  std::int64_t clockMs = 0;

  void DoEvents() override;
  std::int64_t NowMs() override { return clockMs; }
  void Sleep(int ms) override { clockMs += ms; }
  std::string ShortDateTime() override { return dateTime; }
  void SetTimer(TimerId id, int intervalMs, bool enabled) override;
  MessageResult ShowMessage(const std::string& text, const std::string& title,
                            MessageButtons buttons, MessageIcon icon) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  ScreenSize GetScreenSize() override { return screen; }
  ScreenSize GetFreeArea() override { return freeArea; }
  FrameExtents GetFrameExtents() override { return frame; }
  bool AcquireSingleInstance(const std::string&) override { return !otherInstanceRunning; }
  void ShowWindow(WindowId id, bool modal) override;
  void CloseWindow(WindowId id) override { open[Index(id)] = false; }
  bool IsWindowOpen(WindowId id) override { return open[Index(id)]; }
  void PlaySound(const std::string& path) override { soundsPlayed.push_back(path); }
  void ShowHelp(const std::string& path) override { helpShown.push_back(path); }
  void RefreshWindow() override { ++refreshes; }
  void PaintMap() override { ++mapPaints; }
  void RestoreWindow() override { ++restores; }
  NetworkService* Network() override { return network; }
  void Quit() override { quitRequested = true; }
  bool QuitRequested() const override { return quitRequested; }

  const Timer& TimerOf(TimerId id) const { return timers[static_cast<std::size_t>(id)]; }

 private:
  static std::size_t Index(WindowId id) { return static_cast<std::size_t>(id); }
};

}  // namespace tumbra
