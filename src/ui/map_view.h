// The map area of the main window: shows the engine's frame picture.
#pragma once

#include <QWidget>

namespace tumbra {

struct Game;

class MapView : public QWidget {
 public:
  MapView(QWidget* parent, const Game& game) : QWidget(parent), game_(game) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Game& game_;
};

}  // namespace tumbra
