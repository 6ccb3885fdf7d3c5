#include "ui/fitted_text.h"

#include <QFontMetrics>
#include <QLabel>

namespace tumbra {

namespace {

// Narrower than this, letters start to run into each other.
constexpr int kNarrowestStretch = 62;
constexpr int kStretchStep = 6;

bool Fits(const QFont& font, const QString& text, int width) {
  return QFontMetrics(font).horizontalAdvance(text) <= width;
}

}  // namespace

QFont FittedFont(QFont font, const QString& text, int width, int normalPixels,
                 int smallestPixels) {
  font.setStretch(QFont::Unstretched);
  int size = normalPixels;
  for (;; --size) {
    font.setPixelSize(size);
    if (size <= smallestPixels || Fits(font, text, width)) break;
  }
  for (int stretch = 100 - kStretchStep; !Fits(font, text, width) && stretch >= kNarrowestStretch;
       stretch -= kStretchStep)
    font.setStretch(stretch);
  return font;
}

void FitLabelText(QLabel* label, int normalPixels, int smallestPixels) {
  // A pixel to spare on each side, so that no letter touches the label's edge or frame.
  const QFont fitted = FittedFont(label->font(), label->text(),
                                  label->contentsRect().width() - 2, normalPixels, smallestPixels);
  if (fitted.pixelSize() != label->font().pixelSize() ||
      fitted.stretch() != label->font().stretch())
    label->setFont(fitted);
}

}  // namespace tumbra
