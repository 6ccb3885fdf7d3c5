// The map area of the main window: shows the engine's frame picture at the window's zoom, with
// the keyboard's highlight over it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "app/zoom.h"

namespace tumbra {

struct Game;

class MapView : public QWidget {
 public:
  MapView(QWidget* parent, const Game& game) : QWidget(parent), game_(game) {}

  void SetZoom(int halfSteps) { halfSteps_ = halfSteps; }
  // The scale from frame pixels to this screen's pixels, which drawing and clicks share.
  PixelScale Scale() const;
  // Screen pixels per window pixel, as a whole number.
  int DeviceRatio() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawScaled(QPainter& p, const QImage& image, PixelScale scale, int ratio);
  void DrawHighlight(QPainter& p, PixelScale scale, int ratio);

  const Game& game_;
  int halfSteps_ = 2;
  QImage scaled_;  // kept between paints: the frame at the screen's size
  int scaledBy_ = 0;  // the scale's numerator scaled_ and column_ were made for
  std::vector<int> column_;
};

}  // namespace tumbra
