/*
 * Shows the game's network tables as two blocks of fixed-width text and rebuilds both from scratch
 * on a timer. The constructor makes the labels and the timer, then calls Sync once so that there
 * is text before the first tick. Sync asks for a fresh view of the game each time and keeps
 * nothing between calls.
 */
#include "ui/network_debug_window.h"

#include <QFontDatabase>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/game.h"
#include "app/network_debug_view.h"
#include "platform/qt_text_codec.h"

namespace tumbra {

namespace {

// Refreshed a few times a second: faster than that nobody can read it.
constexpr int kPollMs = 100;

}  // namespace

NetworkDebugWindow::NetworkDebugWindow(Game& game, QWidget* parent)
    : QDialog(parent), game_(game) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ToQString(BuildNetworkDebugView(game_).caption));
  auto* layout = new QVBoxLayout(this);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  values_ = new QLabel(this);
  rows_ = new QLabel(this);
  for (QLabel* l : {values_, rows_}) {
    l->setFont(fixed);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(l);
  }
  poll_ = new QTimer(this);
  connect(poll_, &QTimer::timeout, this, [this] { Sync(); });
  poll_->start(kPollMs);
  Sync();
}

void NetworkDebugWindow::Sync() {
  const NetworkDebugView v = BuildNetworkDebugView(game_);
  QString values;
  for (const auto& [name, value] : v.values) {
    // leftJustified pads but does not cut, so a name of 16 letters or more runs straight into its
    // value.
    values += ToQString(name).leftJustified(16) + ToQString(value) + "\n";
  }
  values_->setText(values.trimmed());
  QString rows = QString("Row").leftJustified(5) + QString("NetArray").leftJustified(10) +
                 QString("DataArray").leftJustified(11) + QString("Qtimer").leftJustified(8) +
                 "StringQ\n";
  // Rows count from 1, so the view's entry 0 is not shown.
  for (int r = 1; r <= kNetRows; ++r) {
    const NetworkDebugRow& row = v.rows[r];
    rows += QString::number(r).leftJustified(5) + ToQString(row.netArray).leftJustified(10) +
            ToQString(row.dataArray).leftJustified(11) + ToQString(row.qtimer).leftJustified(8) +
            ToQString(row.stringQ).left(60) + "\n";
    for (int slot = 0; slot < 10; ++slot) {
      // An empty queue entry takes no line; entry 0 is printed as MsgQ(1).
      if (row.msgQ[slot].empty()) continue;
      rows += "     MsgQ(" + QString::number(slot + 1) + ") " + ToQString(row.msgQ[slot]).left(70) +
              "\n";
    }
  }
  rows_->setText(rows.trimmed());
  // The number of message lines changes from one refresh to the next, so the window is fitted to
  // its text again.
  adjustSize();
}

}  // namespace tumbra
