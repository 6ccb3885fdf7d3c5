// The "Debugger" window (Shift+D): the network tables as a page of labels, refreshed while it
// is open.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace tumbra {

struct Game;

class NetworkDebugWindow : public QDialog {
 public:
  NetworkDebugWindow(Game& game, QWidget* parent);
  void Sync();

 private:
  Game& game_;
  QLabel* values_ = nullptr;
  QLabel* rows_ = nullptr;
  QTimer* poll_ = nullptr;
};

}  // namespace tumbra
