#include "ui/map_view.h"

#include <QPainter>
#include <QLineF>
#include <QPen>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/game.h"
#include "app/keyboard_play.h"

namespace tumbra {

int MapView::DeviceRatio() const {
  return std::max(1, static_cast<int>(std::floor(devicePixelRatioF() + 1e-6)));
}

PixelScale MapView::Scale() const { return MapScale(halfSteps_, DeviceRatio()); }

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
  const PixelScale scale = Scale();
  const int ratio = DeviceRatio();
  if (scale.num == scale.den)
    p.drawImage(QPointF(0, 0), image);
  else
    DrawScaled(p, image, scale, ratio);
  DrawHighlight(p, scale, ratio);
}

void MapView::DrawHighlight(QPainter& p, PixelScale scale, int ratio) {
  const HighlightOutline outline = HighlightOf(game_);
  if (!outline.shown) return;
  QVector<QLineF> lines;
  lines.reserve(static_cast<qsizetype>(outline.lines.size()));
  auto at = [&](int x, int y) {
    return QPointF(scale.ToScreen(x) / double(ratio), scale.ToScreen(y) / double(ratio));
  };
  for (const HighlightLine& l : outline.lines) lines.append(QLineF(at(l.x1, l.y1), at(l.x2, l.y2)));
  // A dark line with a bright one on it, seen on any land colour and on the sea; square ends
  // close the corners.
  const double line = halfSteps_ / 2.0;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0), 3 * line, Qt::SolidLine, Qt::SquareCap));
  p.drawLines(lines);
  p.setPen(QPen(QColor(255, 255, 0), line, Qt::SolidLine, Qt::SquareCap));
  p.drawLines(lines);
}

void MapView::DrawScaled(QPainter& p, const QImage& image, PixelScale scale, int ratio) {
  // Nearest-neighbour by the scale's own rule, so a click maps back to the pixel drawn under it.
  const int w = scale.ToScreen(image.width()), h = scale.ToScreen(image.height());
  if (scaled_.width() != w || scaled_.height() != h || scaledBy_ != scale.num) {
    // The picture column of each screen column, worked out once for each size.
    scaled_ = QImage(w, h, QImage::Format_RGB32);
    scaledBy_ = scale.num;
    column_.resize(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) column_[static_cast<std::size_t>(x)] = scale.ToPicture(x);
  }
  int lastRow = -1;
  for (int y = 0; y < h; ++y) {
    const int row = scale.ToPicture(y);
    auto* out = reinterpret_cast<std::uint32_t*>(scaled_.scanLine(y));
    if (row == lastRow) {
      std::memcpy(out, scaled_.constScanLine(y - 1), static_cast<std::size_t>(w) * 4);
      continue;
    }
    const auto* in = reinterpret_cast<const std::uint32_t*>(image.constScanLine(row));
    for (int x = 0; x < w; ++x) out[x] = in[column_[static_cast<std::size_t>(x)]];
    lastRow = row;
  }
  scaled_.setDevicePixelRatio(ratio);
  p.drawImage(QPointF(0, 0), scaled_);
}

}  // namespace tumbra
