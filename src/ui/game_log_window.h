// The "Game Log" window: the log's lines from its model, each in its player's colours, kept up
// with the game while it stays open.
#pragma once

#include <QDialog>

#include <cstddef>

class QListWidget;

namespace tumbra {

struct Game;

class GameLogWindow : public QDialog {
 public:
  GameLogWindow(const Game& game, QWidget* parent);

  // Adds the lines logged since the last look; a log started afresh is shown anew.
  void Refresh();

 private:
  const Game& game_;
  QListWidget* list_ = nullptr;
  std::size_t shown_ = 0;
};

}  // namespace tumbra
