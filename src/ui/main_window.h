// The main window: shows the engine's window model and forwards menu commands, keys and the
// close box to the engine. No game rule lives here.
#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>

#include "app/window_model.h"
#include "ui/side_panels.h"
#include "ui/window_scale.h"

class QAction;
class QSettings;
class QMenu;

namespace tumbra {

struct Game;
struct MenuEntry;

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(Game& game);

  // Brings every widget in line with the engine's model.
  void Sync();
  // Takes the zoom from the desktop's settings for the game and keeps each new choice there.
  void RememberZoomIn(QSettings* settings);
  // Told each new zoom just before the window takes it up.
  void OnZoomChange(std::function<void(int halfSteps)> handler) {
    zoomChanged_ = std::move(handler);
  }

  QAction* ActionFor(MenuCommand command) const {
    return actions_[static_cast<std::size_t>(command)];
  }
  QWidget* WidgetFor(ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }
  const SidePanels& Panels() const { return panels_; }
  WindowScale Scale() const { return scale_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Presses on the map, the window around it and the panels' name labels.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries);
  void BuildControls();
  void Forward(MenuCommand command);
  void ConnectSideControls();
  // Takes up the zoom the model asks for: the scale every length and type size is drawn at.
  void ApplyZoom();
  // The arrow keys, Enter, Shift+Enter and the context key of keyboard play; false for others.
  bool PlayKey(const QKeyEvent* event);
  // Runs an engine handler for a click, then shows what it changed.
  template <typename F>
  void Act(F&& handler);

  Game& game_;
  std::array<QAction*, kNumMenuCommands> actions_{};
  std::array<QWidget*, kNumControls> controls_{};
  SidePanels panels_;
  // The number box's last focus request already carried out.
  std::uint64_t focusSeen_ = 0;
  // The game's last placing of the window already carried out.
  std::uint64_t placementsSeen_ = UINT64_MAX;
  int placedAtZoom_ = 0;
  WindowScale scale_;
  bool closing_ = false;
  QSettings* zoomSettings_ = nullptr;
  std::function<void(int)> zoomChanged_;
};

}  // namespace tumbra
