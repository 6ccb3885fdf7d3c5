/*
 * Builds a two-line form from the network options model and passes the typed texts to
 * PressNetworkOptionsOk when OK is pressed.
 */
#include "ui/network_options_window.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/game.h"
#include "app/network_options_dialog.h"
#include "platform/qt_text_codec.h"

namespace tumbra {

NetworkOptionsWindow::NetworkOptionsWindow(Game& game, QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  const NetworkOptionsDialog m = OpenNetworkOptions(game.state);
  setWindowTitle(ToQString(m.caption));
  auto* form = new QFormLayout(this);
  auto* port = new QLineEdit(ToQString(m.portText), this);
  auto* ack = new QLineEdit(ToQString(m.ackText), this);
  form->addRow(ToQString(m.portCaption), port);
  form->addRow(ToQString(m.ackCaption), ack);
  auto* box = new QDialogButtonBox(this);
  QPushButton* ok = box->addButton(ToQString(m.okCaption), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  // The handler holds its own copy of the model as it was opened, and each press replaces only the
  // two texts in a fresh copy of that. If PressNetworkOptionsOk returns false, the dialog stays
  // open with the typing intact.
  connect(box, &QDialogButtonBox::accepted, this, [this, &game, m, port, ack] {
    NetworkOptionsDialog typed = m;
    typed.portText = FromQString(port->text());
    typed.ackText = FromQString(ack->text());
    if (PressNetworkOptionsOk(typed, game.state, game.platform)) accept();
  });
  form->addRow(box);
}

}  // namespace tumbra
