#include "ui/screen_fit.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include "ui/window_scale.h"

namespace tumbra {

ScreenFitArea::ScreenFitArea(QWidget* content, QSize reserve, QWidget* parent)
    : QScrollArea(parent), reserve_(reserve) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setWidget(content);
}

bool ScreenFitArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
  return QScrollArea::eventFilter(watched, event);
}

QSize ScreenFitArea::sizeHint() const {
  if (widget()) widget()->ensurePolished();
  QSize want = widget() ? widget()->sizeHint() : QSize();
  const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!on) return want;
  const QSize room = on->availableGeometry().size() - reserve_;
  // Scrolling one way takes the other's bar.
  if (want.height() > room.height()) want.rwidth() += verticalScrollBar()->sizeHint().width();
  if (want.width() > room.width()) want.rheight() += horizontalScrollBar()->sizeHint().height();
  return want.boundedTo(room);
}

QSize ScreenFitArea::minimumSizeHint() const {
  // The dialog opens no smaller than this: a window is otherwise opened at two thirds of the
  // screen at most, which would make it scroll on a small screen where it fits whole.
  return sizeHint();
}

void UseWindowType(QDialog* dialog) {
  QFont f = dialog->font();
  f.setPixelSize(kWindowFontPixels);
  dialog->setFont(f);
}

}  // namespace tumbra
