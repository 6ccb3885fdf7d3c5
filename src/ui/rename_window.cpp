/*
 * Shows the rename model held in the game and writes the new name back to it as it is typed. OK
 * asks PressRenameOk to carry it out and closes the window only if that succeeds.
 */
#include "ui/rename_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/game.h"
#include "app/rename_dialog.h"
#include "platform/qt_text_codec.h"
#include "ui/dialog_parts.h"

namespace tumbra {

RenameWindow::RenameWindow(Game& game, QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  // A reference to the game's own model, which must be filled before the window is made: the
  // captions, old name and colours are read once, here.
  const RenameDialogModel& m = game.rename;
  setWindowTitle(ToQString(m.caption));
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(ToQString(m.oldNameCaption), this), 0, 0);
  auto* oldName = new QLabel(ToQString(m.oldName), this);
  oldName->setObjectName(QStringLiteral("OldName"));
  PaintLabel(*oldName, m.oldBack, m.oldFore);
  QFont bold = oldName->font();
  bold.setBold(true);
  oldName->setFont(bold);
  oldName->setMargin(3);
  grid->addWidget(oldName, 0, 1);
  grid->addWidget(new QLabel(ToQString(m.newNameCaption), this), 1, 0);
  auto* newName = new QLineEdit(this);
  newName->setMaxLength(static_cast<int>(kMaxPlaceNameLength));
  newName->setMinimumWidth(200);
  grid->addWidget(newName, 1, 1);
  // Every edit reaches the model at once, so OK has no need to read the box.
  connect(newName, &QLineEdit::textEdited, this,
          [&game](const QString& text) { TypeNewName(game.rename, FromQString(text)); });
  QPushButton* ok = nullptr;
  auto* box = OkCancel(this, m.okCaption, m.cancelCaption, ok);
  // OkCancel has set ok by now; before that call it is null.
  ok->setDefault(true);
  connect(box, &QDialogButtonBox::accepted, this, [this, &game] {
    if (PressRenameOk(game.rename, game)) accept();
  });
  grid->addWidget(box, 2, 0, 1, 2);
}

}  // namespace tumbra
