// Keeps a dialog whole on a small screen. The dialogs are laid out to fit 640 x 480 in the
// window's own type; with a larger desktop type, their contents scroll inside the dialog rather
// than pushing its OK button off the screen.
#pragma once

#include <QScrollArea>
#include <QSize>

class QDialog;
class QWidget;

namespace tumbra {

// A scroll area that asks for the whole of its contents, as far as the screen's free area less
// `reserve` (the dialog's buttons, margins and title bar) allows, and scrolls beyond that; it
// is never made smaller than that.
class ScreenFitArea : public QScrollArea {
 public:
  ScreenFitArea(QWidget* content, QSize reserve, QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  // The contents' new size (a longer caption, a larger type) is asked for again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSize reserve_;
};

// Gives `dialog` the window's type (the main window's size of letters) before its contents are
// made, so a dialog is measured in the same type as the window it belongs to.
void UseWindowType(QDialog* dialog);

}  // namespace tumbra
