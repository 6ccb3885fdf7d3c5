// The map area of the main window.
#pragma once

#include <QWidget>

namespace tumbra {

class MapView : public QWidget {
 public:
  explicit MapView(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tumbra
