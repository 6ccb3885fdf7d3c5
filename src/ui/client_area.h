// The main window's client area: the window background, with the player-kind icons beside the
// player panel while a game runs.
#pragma once

#include <QWidget>

namespace tumbra {

struct Game;

class ClientArea : public QWidget {
 public:
  ClientArea(QWidget* parent, const Game& game) : QWidget(parent), game_(game) {}

  void SetZoom(int halfSteps) { halfSteps_ = halfSteps; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Game& game_;
  int halfSteps_ = 2;
};

}  // namespace tumbra
