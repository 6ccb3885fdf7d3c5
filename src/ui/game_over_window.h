// The "Game Over" window: shows the model of the game just won and reports the player's clicks.
#pragma once

#include <QDialog>

class QCloseEvent;

namespace tumbra {

struct Game;

class GameOverWindow : public QDialog {
 public:
  GameOverWindow(Game& game, QWidget* parent);

  // The player's way out (the big button, the close box or Escape): the game ends unless the
  // save question keeps the window open.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool TryToEnd();

  Game& game_;
  bool ended_ = false;
};

}  // namespace tumbra
