/*
 * Keeps a window in step with the network lobby. A timer calls Sync, which rebuilds the model,
 * copies it into the widgets, notes which seats can be clicked or carry a pointer, and lets
 * PlaceBelowSeats lay out the rest. The paint and mouse handlers read those notes, so they agree
 * with what was last shown. The buttons and seats act on the game, never directly on the model,
 * and the result comes back through Sync.
 */
#include "ui/network_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "app/game.h"
#include "app/lobby_window.h"
#include "app/network_window.h"
#include "ui/dialog_parts.h"
#include "ui/tile_icons.h"

namespace tumbra {

namespace {

// The seat rows stand 24 pixels apart, as the pointer beside them does.
constexpr int kSeatLeft = 18, kSeatWidth = 150, kSeatHeight = 20;
constexpr int kStatusLeft = 176, kStatusWidth = 96;
constexpr int kWindowWidth = 300;
constexpr int kPollMs = 30;

// Slots count from 1: slot 1 stands at 24 - 16 = 8, slot 2 at 32.
int SeatTop(int slot) { return 24 * slot - 16; }

}  // namespace

NetworkWindow::NetworkWindow(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Network Game");
  const LobbyWindowModel m = BuildLobbyWindow(game_.network.lobby);

  // Entry 0 of the seat arrays stays null, so every loop over them starts at 1.
  for (int s = 1; s <= kNumSlots; ++s) {
    colors_[s] = new QLabel(this);
    colors_[s]->setGeometry(kSeatLeft, SeatTop(s), kSeatWidth, kSeatHeight);
    colors_[s]->setAlignment(Qt::AlignCenter);
    colors_[s]->setFrameShape(QFrame::Panel);
    colors_[s]->setFrameShadow(QFrame::Sunken);
    statuses_[s] = new QLabel(this);
    statuses_[s]->setGeometry(kStatusLeft, SeatTop(s), kStatusWidth, kSeatHeight);
  }
  hostLabel_ = new QLabel(ToQString(m.hostNameCaption), this);
  hostLabel_->setGeometry(10, 162, 84, 22);
  hostName_ = new QLineEdit(ToQString(game_.network.lastHostName), this);
  hostName_->setGeometry(96, 162, 194, 22);
  nameLabel_ = new QLabel(ToQString(m.playerNameCaption), this);
  nameLabel_->setGeometry(10, 190, 84, 22);
  playerName_ = new QLineEdit(this);
  playerName_->setGeometry(96, 190, 194, 22);
  playerName_->setMaxLength(static_cast<int>(kMaxLobbyNameLength));

  status_ = new QLabel(this);
  status_->setGeometry(6, 216, kWindowWidth - 12, 36);
  status_->setAlignment(Qt::AlignCenter);
  status_->setWordWrap(true);

  join_ = new QPushButton(ToQString(m.joinCaption), this);
  join_->setGeometry(50, 256, 90, 26);
  join_->setDefault(true);
  cancel_ = new QPushButton(ToQString(m.cancelCaption), this);
  cancel_->setGeometry(160, 256, 90, 26);
  cancel_->setAutoDefault(false);
  progress_ = new QProgressBar(this);
  progress_->setTextVisible(false);

  connect(join_, &QPushButton::clicked, this, [this] {
    // The button is off while PressJoin runs; the Sync after it decides again from the model and
    // the connecting flag.
    join_->setEnabled(false);
    PressJoin(game_, FromQString(hostName_->text()));
    Sync();
  });
  // No Sync is needed here, as the next poll shows whatever leaving has changed.
  connect(cancel_, &QPushButton::clicked, this, [this] { LeaveNetworkGame(game_); });

  // The lobby changes as messages arrive; the window follows it.
  poll_ = new QTimer(this);
  connect(poll_, &QTimer::timeout, this, [this] { Sync(); });
  poll_->start(kPollMs);
  Sync();
}

void NetworkWindow::Sync() {
  const LobbyWindowModel m = BuildNetworkWindow(game_.network.lobby, game_.network.transfer);
  bool repaint = false;
  for (int s = 1; s <= kNumSlots; ++s) {
    const LobbySeatRow& row = m.rows[s];
    colors_[s]->setVisible(row.colorShown);
    statuses_[s]->setVisible(row.statusShown);
    colors_[s]->setText(ToQString(row.caption));
    PaintLabel(*colors_[s], row.back, row.fore);
    statuses_[s]->setText(ToQString(row.status));
    colors_[s]->setCursor(row.clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    clickable_[s] = row.clickable;
    // The pointer is painted by paintEvent and is no widget of its own, so a change in it needs a
    // repaint asked for below. The labels repaint themselves.
    if (pointers_[s] != row.pointer) repaint = true;
    pointers_[s] = row.pointer;
  }
  hostLabel_->setVisible(m.hostNameShown);
  hostName_->setVisible(m.hostNameShown);
  nameLabel_->setVisible(m.playerNameShown);
  playerName_->setVisible(m.playerNameShown);
  join_->setVisible(m.joinShown);
  // The model is built from the lobby and the transfer alone, so an attempt to connect has to be
  // added here, or each poll could turn the button back on during it.
  join_->setEnabled(m.joinEnabled && !game_.network.connecting);
  cancel_->setVisible(m.cancelShown);
  cancel_->setEnabled(m.cancelEnabled);
  progress_->setVisible(m.progressShown);
  progress_->setValue(m.progressPercent);
  status_->setText(ToQString(m.statusText));
  PlaceBelowSeats(m);
  if (repaint) update();
}

void NetworkWindow::PlaceBelowSeats(const LobbyWindowModel& m) {
  // The boxes, the status line and the buttons follow the last seat shown, so the window keeps
  // no empty band where hidden rows or boxes would be.
  int y = 12;
  // The last seat shown sets the height, and hidden seats above it keep their gap. If that is seat
  // 4, its top is 80 and y becomes 80 + 20 + 12 = 112; with no seat shown y stays 12.
  for (int s = 1; s <= kNumSlots; ++s)
    if (m.rows[s].colorShown) y = SeatTop(s) + kSeatHeight + 12;
  if (m.hostNameShown) {
    hostLabel_->setGeometry(10, y, 84, 22);
    hostName_->setGeometry(96, y, 194, 22);
    y += 28;
  }
  if (m.playerNameShown) {
    nameLabel_->setGeometry(10, y, 84, 22);
    playerName_->setGeometry(96, y, 194, 22);
    y += 28;
  }
  status_->setGeometry(6, y, kWindowWidth - 12, 36);
  y += 40;
  if (m.joinShown || m.cancelShown) {
    // One button sits in the middle; two share the row.
    const bool both = m.joinShown && m.cancelShown;
    // A lone button 90 wide at 105 leaves 105 on either side of it in the width of 300. Both
    // buttons are then given the same place, which works because only one is visible.
    join_->setGeometry(both ? 50 : 105, y, 90, 26);
    cancel_->setGeometry(both ? 160 : 105, y, 90, 26);
    y += 34;
  }
  if (m.progressShown) {
    progress_->setGeometry(10, y, kWindowWidth - 20, 10);
    y += 16;
  }
  // Sync comes here on each poll, so the size is set only when it differs. With seat 4 the last,
  // both boxes and a button but no progress bar, y ends at 112 + 28 + 28 + 40 + 34 = 242.
  if (size() != QSize(kWindowWidth, y)) setFixedSize(kWindowWidth, y);
}

// The base class's reject is not called, so this does not hide the dialog by itself.
void NetworkWindow::reject() {
  // Escape is the Cancel button, while the lobby offers it.
  if (BuildLobbyWindow(game_.network.lobby).cancelEnabled) LeaveNetworkGame(game_);
}

// A spontaneous close comes from the window system, such as the close box; a call to close() in
// the program is not spontaneous and goes through.
void NetworkWindow::closeEvent(QCloseEvent* event) {
  // The close box does nothing; the program closes the window when the lobby is done with it.
  if (event->spontaneous()) {
    event->ignore();
    return;
  }
  // Not the dialog's own close, which would count as the user's Cancel.
  poll_->stop();
  // Once the close is accepted, Qt deletes the window because of WA_DeleteOnClose.
  event->accept();
  QWidget::closeEvent(event);
}

void NetworkWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  const QImage arrow = TileIcon(game_.gfx.LandMap, kOpenSeatIconColumn);
  for (int s = 1; s <= kNumSlots; ++s) {
    if (pointers_[s]) p.drawImage(6, LobbyWindowModel::PointerTop(s), arrow);
  }
}

// A label passes on a press it does not use, so a click on a seat arrives here in the dialog's
// coordinates, the same ones geometry() uses. Clicks that hit no clickable seat go to the base
// class.
void NetworkWindow::mousePressEvent(QMouseEvent* event) {
  for (int s = 1; s <= kNumSlots; ++s) {
    if (clickable_[s] && colors_[s]->isVisible() &&
        colors_[s]->geometry().contains(event->position().toPoint())) {
      // The name box is read at the moment of the click; its text is not sent anywhere while it is
      // being typed.
      PressSeat(game_, s, FromQString(playerName_->text()));
      Sync();
      return;
    }
  }
  QDialog::mousePressEvent(event);
}

}  // namespace tumbra
