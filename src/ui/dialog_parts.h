// Small pieces the dialog windows share.
#pragma once

#include <QColor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>

#include <string>

#include "base/colors.h"
#include "platform/qt_text_codec.h"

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

// A label painted in a colour: its own background behind the text, which a label takes from
// the window roles rather than the list ones.
inline void PaintLabel(QWidget& label, const Rgb& back, const Rgb& fore) {
  QPalette p = label.palette();
  p.setColor(QPalette::Window, ToQColor(back));
  p.setColor(QPalette::WindowText, ToQColor(fore));
  label.setPalette(p);
  label.setAutoFillBackground(true);
}

// The OK and Cancel buttons under a dialog: Cancel and the close box reject it; what OK does is
// the dialog's (connect to the box's accepted signal).
inline QDialogButtonBox* OkCancel(QDialog* dialog, const std::string& ok, const std::string& cancel,
                                  QPushButton*& okButton) {
  auto* box = new QDialogButtonBox(dialog);
  okButton = box->addButton(ToQString(ok), QDialogButtonBox::AcceptRole);
  box->addButton(ToQString(cancel), QDialogButtonBox::RejectRole);
  QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return box;
}

}  // namespace tumbra
