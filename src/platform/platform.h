// What the engine needs of the desktop. The app implements it on Qt; tests use a scripted
// implementation that answers dialogs as the test says and records what was shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/network.h"

namespace tumbra {

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageResult { Ok, Yes, No, Cancel };

// The engine's timers; the platform owns them and calls the matching Game tick. Net pumps the
// network while a network game or its lobby is open.
enum class TimerId { Game, Ball, Flash, Net };
constexpr int kTimerCount = 4;

// The program's other windows. Each is built by the issue that brings it; until then the
// platform treats it as closed.
enum class WindowId {
  About,
  Chat,
  GameSettings,
  GraphicsOptions,
  HiScores,
  Network,
  NetworkOptions,
  NetworkDebug,
  Players,
  Rename,
  Statistics,
  Terraform,
  GameOver,
  GameLog,
  kCount
};

// A window that reads the game once, as it loads, and does not follow it afterwards. Shown
// again while an earlier copy is still open, it is built afresh, so it never shows a moment
// that has passed (the statistics of a game that has since been won, say).
constexpr bool ReadsTheGameOnLoad(WindowId id) {
  return id == WindowId::Statistics || id == WindowId::HiScores;
}

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// How much the frame, title bar and menu bar add to the client area of the main window.
struct FrameExtents {
  int width = 0;
  int height = 0;
  int top = 0;  // title bar and menu bar above the client area
};

struct FileDialogRequest {
  std::string title;
  std::string folder;
  std::string filter;  // e.g. "Map Files (*.map)"
  std::string defaultName;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Lets pending window events (clicks, timer ticks) run; may re-enter the engine.
  virtual void DoEvents() = 0;
  // Monotonic milliseconds.
  virtual std::int64_t NowMs() = 0;
  virtual void Sleep(int ms) = 0;
  // Local date and time in the system's short forms, e.g. for a map's stamp.
  virtual std::string ShortDateTime() = 0;

  virtual void SetTimer(TimerId id, int intervalMs, bool enabled) = 0;

  virtual MessageResult ShowMessage(const std::string& text, const std::string& title,
                                    MessageButtons buttons, MessageIcon icon) = 0;
  virtual std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) = 0;

  virtual ScreenSize GetScreenSize() = 0;
  // The part of the screen a window may take: the screen without the desktop's panels.
  virtual ScreenSize GetFreeArea() = 0;
  virtual FrameExtents GetFrameExtents() = 0;
  // False only when another running copy holds the program folder's lock; that copy ends this
  // one. A folder where no lock can be made does not stop the start.
  virtual bool AcquireSingleInstance(const std::string& programFolder) = 0;

  // Shows one of the program's other windows; a modal one returns when it closes.
  virtual void ShowWindow(WindowId id, bool modal) = 0;
  virtual void CloseWindow(WindowId id) = 0;
  virtual bool IsWindowOpen(WindowId id) = 0;

  // Starts playing a .wav file without waiting; a new sound replaces one still playing. A missing
  // file or a machine without audio plays nothing.
  virtual void PlaySound(const std::string& path) = 0;

  // Opens the help file in the program's help viewer.
  virtual void ShowHelp(const std::string& path) = 0;
  // The map picture (PicBuffer) changed: show it now.
  virtual void PaintMap() = 0;
  // The main window's model changed: show it now.
  virtual void RefreshWindow() = 0;
  // Restores the main window when it is minimised and gives it the focus.
  virtual void RestoreWindow() = 0;
  // Sockets for network play; null on a desktop that has none (tests, the headless tools).
  virtual NetworkService* Network() { return nullptr; }
  // Ends the program after the current handler returns.
  virtual void Quit() = 0;
  // True once Quit was called. Every wait that lets events run stops then: the program can end
  // only when the handler that waits returns, and the timers that would end the wait are off.
  virtual bool QuitRequested() const = 0;
};

}  // namespace tumbra
