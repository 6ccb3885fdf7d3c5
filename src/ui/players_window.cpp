/*
 * Lets the user set up the player slots on a private model that is opened with the window. Each
 * choice goes to the model first, and Sync then shows the whole model again, since one choice may
 * alter other controls. Only OK passes the model to the game, through PressPlayersOk; any other
 * way out ends in ClosePlayersDialog.
 */
#include "ui/players_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/game.h"
#include "platform/qt_text_codec.h"
#include "ui/dialog_parts.h"

namespace tumbra {

PlayersWindow::PlayersWindow(Game& game, QWidget* parent)
    : QDialog(parent), game_(game), model_(OpenPlayersDialog(game.state)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ToQString(model_.caption));
  auto* grid = new QGridLayout;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const PlayerSlotControls& c = model_.Slot(slot);
    // The model counts slots from 1, while the widget array counts from 0.
    SlotWidgets& w = slots_[slot - 1];
    auto* group = new QGroupBox(ToQString(c.caption), this);
    auto* column = new QVBoxLayout(group);
    // The four kinds two by two, so that three slots stand side by side on a screen of 640.
    auto* buttons = new QGridLayout;
    w.kinds = new QButtonGroup(group);
    int at = 0;
    for (const KindButton& k : kKindButtons) {
      auto* radio = new QRadioButton(QString::fromLatin1(k.caption), group);
      // The kind itself serves as the button's id, so idClicked delivers it and Sync can find the
      // button by it.
      w.kinds->addButton(radio, k.kind);
      buttons->addWidget(radio, at / 2, at % 2);
      ++at;
    }
    column->addLayout(buttons);
    w.personality = new QComboBox(group);
    for (const std::string& p : c.personalities) w.personality->addItem(ToQString(p));
    column->addWidget(w.personality);
    w.name = new QLineEdit(group);
    column->addWidget(w.name);
    w.color = new QComboBox(group);
    for (const std::string& name : c.colors) w.color->addItem(ToQString(name));
    column->addWidget(w.color);
    // Three slots to a row: slot 3 goes to row 0, column 2, and slot 4 to row 1, column 0.
    grid->addWidget(group, (slot - 1) / 3, (slot - 1) % 3);

    connect(w.kinds, &QButtonGroup::idClicked, this, [this, slot](int kind) {
      if (syncing_) return;
      ChooseKind(model_, slot, static_cast<std::int16_t>(kind));
      Sync();
    });
    connect(w.personality, &QComboBox::textActivated, this, [this, slot](const QString& text) {
      if (syncing_) return;
      ChoosePersonality(model_, slot, FromQString(text));
      Sync();
    });
    // Typing goes to the model without a Sync, as the box already shows the text. textEdited is
    // sent for the user's edits and not for setText.
    connect(w.name, &QLineEdit::textEdited, this, [this, slot](const QString& text) {
      if (syncing_) return;
      TypeName(model_, slot, FromQString(text));
    });
    connect(w.color, &QComboBox::textActivated, this, [this, slot](const QString& text) {
      if (syncing_) return;
      ChooseColor(model_, slot, FromQString(text));
      Sync();
    });
  }
  auto* box = OkCancel(this, model_.okCaption, model_.cancelCaption, ok_);
  connect(box, &QDialogButtonBox::accepted, this, [this] {
    // When PressPlayersOk returns false the dialog stays open and the model keeps the choices made
    // so far.
    if (PressPlayersOk(model_, game_)) accept();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(box);
  // Taken before the first Sync, so that a value already in the model does not count as a new
  // request for focus.
  okFocusSeen_ = model_.okFocus;
  Sync();
}

void PlayersWindow::Sync() {
  syncing_ = true;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const PlayerSlotControls& c = model_.Slot(slot);
    SlotWidgets& w = slots_[slot - 1];
    // A kind without a button gives null here, and the earlier choice then stays marked.
    if (QAbstractButton* b = w.kinds->button(c.kind)) b->setChecked(true);
    w.personality->setCurrentText(ToQString(c.personality));
    w.personality->setEnabled(c.personalityEnabled);
    // setText moves the cursor to the end, so an unchanged name is left alone.
    if (w.name->text() != ToQString(c.name)) w.name->setText(ToQString(c.name));
    w.color->setCurrentText(ToQString(c.color));
    PaintList(*w.color, c.colorBack, c.colorFore);
  }
  // okFocus works as a signal by changing: any value other than the one last seen asks for the
  // focus once. The new value is noted even while the window is hidden, so the request is not kept
  // for later.
  if (model_.okFocus != okFocusSeen_) {
    okFocusSeen_ = model_.okFocus;
    if (isVisible()) ok_->setFocus();
  }
  syncing_ = false;
}

// Both accept and reject end here, which makes it the one place to tell OK from the other ways
// out.
void PlayersWindow::done(int result) {
  // Cancel and the close box store nothing; OK has stored the slots already.
  if (result != QDialog::Accepted) ClosePlayersDialog(game_);
  QDialog::done(result);
}

}  // namespace tumbra
