/*
 * Paints a chart model with QPainter, working everything out afresh on each paint. The space for
 * the tick numbers and the legend is measured first, and the plot gets what is left. Two small
 * functions then turn rounds and values into pixels for the ticks, grid and lines alike. SetModel
 * keeps a copy of the model, so the caller's may change or go away afterwards.
 */
#include "ui/round_chart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "platform/qt_text_codec.h"
#include "ui/dialog_parts.h"

namespace tumbra {

namespace {

constexpr int kGap = 8;
constexpr int kTickLength = 4;
constexpr int kSampleLength = 24;  // the bit of line before a name in the legend

// The wide stroke goes first and the narrow one over it, which leaves (5 - 3) / 2 = 1 pixel of
// outline on each side.
void DrawOutlinedLine(QPainter& p, const QPainterPath& path, const ChartSeries& s) {
  p.strokePath(path, QPen(ToQColor(s.outline), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.strokePath(path, QPen(ToQColor(s.color), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void DrawDot(QPainter& p, QPointF at, const ChartSeries& s) {
  p.setPen(QPen(ToQColor(s.outline), 1));
  p.setBrush(ToQColor(s.color));
  p.drawEllipse(at, 4, 4);
}

}  // namespace

RoundChart::RoundChart(QWidget* parent) : QWidget(parent) { setMinimumSize(420, 280); }

void RoundChart::SetModel(const ChartModel& model) {
  model_ = model;
  update();
}

void RoundChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), ToQColor(model_.paper));
  const QColor ink = ToQColor(model_.ink);
  p.setPen(ink);
  // Without data only the note is drawn, and the axes, whose range may mean nothing then, are not
  // touched.
  if (!model_.hasData) {
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, ToQString(model_.note));
    return;
  }

  const QFontMetrics fm(font());
  int valueWidth = 0;
  for (const std::int64_t t : model_.values.ticks)
    valueWidth = std::max(valueWidth, fm.horizontalAdvance(QString::number(t)));
  int legendWidth = 0;
  for (const ChartSeries& s : model_.series)
    legendWidth = std::max(legendWidth, fm.horizontalAdvance(ToQString(s.name)));
  // Room for the line sample, the gap between it and the name, and a gap at either side: 24 + 3 *
  // 8 = 48 pixels beyond the longest name.
  legendWidth += kSampleLength + 3 * kGap;

  QFont bold = font();
  bold.setBold(true);
  // With letters 16 high, tick numbers 30 wide and a legend of 108, a widget of 620 x 400 gives a
  // plot at (46, 32), 620 - 30 - 24 - 108 = 458 wide and 400 - 48 - 32 = 320 high. The rows above
  // and below hold the title, the round numbers and the caption.
  const QRect plot(valueWidth + 2 * kGap, fm.height() + 2 * kGap,
                   width() - valueWidth - 3 * kGap - legendWidth,
                   height() - 3 * fm.height() - 4 * kGap);
  // In a very small widget the plot's sides could even come out negative, so only the paper is
  // left showing.
  if (plot.width() < 40 || plot.height() < 40) return;

  p.setFont(bold);
  p.drawText(QRect(plot.left(), kGap, plot.width(), fm.height()), Qt::AlignCenter,
             ToQString(model_.title));
  p.setFont(font());

  const ChartAxis& xs = model_.rounds;
  const ChartAxis& ys = model_.values;
  // Divides by the length of the axis, so high must differ from low. On an axis from 1 to 11,
  // round 6 lands 5/10 of the way across.
  auto x = [&](std::int64_t round) {
    return plot.left() + plot.width() * double(round - xs.low) / double(xs.high - xs.low);
  };
  // Pixels count downwards, so larger values are taken off the bottom edge.
  auto y = [&](std::int64_t value) {
    return plot.bottom() - plot.height() * double(value - ys.low) / double(ys.high - ys.low);
  };

  // Value ticks with light lines across, round ticks under the axis.
  for (const std::int64_t t : ys.ticks) {
    const double py = y(t);
    p.setPen(ToQColor(model_.gridLines));
    p.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
    p.setPen(ink);
    p.drawLine(QPointF(plot.left() - kTickLength, py), QPointF(plot.left(), py));
    p.drawText(QRectF(0, py - fm.height() / 2.0, plot.left() - kTickLength - 2, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(t));
  }
  for (const std::int64_t t : xs.ticks) {
    const double px = x(t);
    p.drawLine(QPointF(px, plot.bottom()), QPointF(px, plot.bottom() + kTickLength));
    p.drawText(QRectF(px - 30, plot.bottom() + kTickLength + 1, 60, fm.height()),
               Qt::AlignHCenter | Qt::AlignTop, QString::number(t));
  }
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  p.drawLine(plot.bottomLeft(), plot.topLeft());
  p.drawText(QRect(plot.left(), plot.bottom() + kTickLength + fm.height() + 2, plot.width(),
                   fm.height()),
             Qt::AlignCenter, ToQString(model_.roundsCaption));

  // The lines, and a dot where a player has only one round so far.
  p.save();
  // Four pixels more than the plot on each side, so that a dot of radius 4 or a thick line on the
  // very edge is not cut in half. The restore after the loop lifts the clip, without which the
  // legend would vanish.
  p.setClipRect(plot.adjusted(-4, -4, 4, 4));
  for (const ChartSeries& s : model_.series) {
    // A path with a single point has no length to stroke, so it gets a dot instead. A series with
    // no points draws nothing here but still has its legend entry.
    if (s.points.size() == 1) {
      DrawDot(p, QPointF(x(s.points[0].round), y(s.points[0].value)), s);
      continue;
    }
    QPainterPath path;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
      const QPointF at(x(s.points[i].round), y(s.points[i].value));
      if (i == 0) path.moveTo(at);
      else path.lineTo(at);
    }
    DrawOutlinedLine(p, path, s);
  }
  p.restore();

  // The legend beside the plot, in slot order.
  const int lx = plot.right() + 2 * kGap;
  int ly = plot.top();
  for (const ChartSeries& s : model_.series) {
    const double mid = ly + fm.height() / 2.0;
    QPainterPath sample;
    sample.moveTo(lx, mid);
    sample.lineTo(lx + kSampleLength, mid);
    DrawOutlinedLine(p, sample, s);
    p.setPen(ink);
    // Text drawn at a point stands on its baseline, so the ascent is added to bring its top to ly.
    p.drawText(QPoint(lx + kSampleLength + kGap, ly + fm.ascent()), ToQString(s.name));
    ly += fm.height() + kGap / 2;
  }
}

}  // namespace tumbra
