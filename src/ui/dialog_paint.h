// Small helpers the dialog windows share.
#pragma once

#include <QColor>
#include <QWidget>

#include "base/colors.h"

namespace tumbra {

inline QColor ToQColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// A list painted in the colour it shows: its fill behind the text, its text colour in front.
inline void PaintList(QWidget& list, const Rgb& back, const Rgb& fore) {
  QPalette p = list.palette();
  p.setColor(QPalette::Button, ToQColor(back));
  p.setColor(QPalette::Base, ToQColor(back));
  p.setColor(QPalette::ButtonText, ToQColor(fore));
  p.setColor(QPalette::Text, ToQColor(fore));
  list.setPalette(p);
  list.setAutoFillBackground(true);
}

}  // namespace tumbra
