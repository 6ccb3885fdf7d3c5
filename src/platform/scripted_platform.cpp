/*
 * Stands in for the desktop by recording each request and answering from queues filled beforehand,
 * each answer used once. Hooks run inside the call that triggers them, so they find its record
 * already made.
 */
#include "platform/scripted_platform.h"

namespace tumbra {

void ScriptedPlatform::DoEvents() {
  ++doEventsCalls;
  if (onDoEvents) onDoEvents();
}

void ScriptedPlatform::SetTimer(TimerId id, int intervalMs, bool enabled) {
  timers[static_cast<std::size_t>(id)] = {intervalMs, enabled};
}

MessageResult ScriptedPlatform::ShowMessage(const std::string& text, const std::string& title,
                                            MessageButtons buttons, MessageIcon icon) {
  messages.push_back({text, title, buttons, icon});
  // The game goes on while a box waits for its answer.
  if (onMessage) onMessage();
  // The queue is read after onMessage has run, so the hook can still supply the answer to this
  // very box.
  if (answers.empty()) return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Yes;
  const MessageResult r = answers.front();
  answers.pop_front();
  return r;
}

std::optional<std::string> ScriptedPlatform::OpenFileDialog(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  if (openPaths.empty()) return std::nullopt;
  std::string p = openPaths.front();
  openPaths.pop_front();
  return p;
}

std::optional<std::string> ScriptedPlatform::SaveFileDialog(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  if (savePaths.empty()) return std::nullopt;
  std::string p = savePaths.front();
  savePaths.pop_front();
  return p;
}

void ScriptedPlatform::ShowWindow(WindowId id, bool modal) {
  windowsShown.push_back(id);
  open[Index(id)] = true;
  if (onShow) onShow(id, modal);
  if (modal) {
    if (onModal) onModal(id);
    // A modal window is open while its hooks run and closed once this call returns; others stay
    // open until CloseWindow.
    open[Index(id)] = false;
  }
}

}  // namespace tumbra
