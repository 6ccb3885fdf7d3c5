#include "ui/map_view.h"

#include <QLinearGradient>
#include <QPainter>

namespace tumbra {

void MapView::paintEvent(QPaintEvent*) {
  // Open sea until the map picture is drawn here.
  QPainter p(this);
  QLinearGradient sea(0, 0, 0, height());
  sea.setColorAt(0, QColor(16, 16, 160));
  sea.setColorAt(1, QColor(0, 0, 208));
  p.fillRect(rect(), sea);
}

}  // namespace tumbra
