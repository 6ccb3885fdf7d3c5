#include "ui/map_view.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "app/game.h"

namespace tumbra {

void MapView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const Surface& frame = game_.gfx.PicBuffer;
  if (frame.Width() == 0 || frame.Height() == 0) {
    p.fillRect(rect(), QColor(0, 0, 224));
    return;
  }
  // The frame's pixels are 0x00RRGGBB, which is what RGB32 reads (the top byte is ignored).
  const QImage image(reinterpret_cast<const uchar*>(frame.Data()), frame.Width(), frame.Height(),
                     frame.Width() * 4, QImage::Format_RGB32);
  // On a screen with a scale factor, scale by a whole factor so every map pixel stays square.
  const qreal ratio = devicePixelRatioF();
  const int whole = std::max(1, static_cast<int>(std::floor(ratio + 1e-6)));
  const QRectF target(0, 0, frame.Width() * whole / ratio, frame.Height() * whole / ratio);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(target, image);
}

}  // namespace tumbra
