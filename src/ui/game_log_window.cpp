#include "ui/game_log_window.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/game.h"
#include "app/game_log_window.h"
#include "platform/qt_text_codec.h"
#include "ui/dialog_parts.h"

namespace tumbra {

namespace {

// A look at the log's length a few times a second is all it costs to follow the game.
constexpr int kRefreshMs = 250;

}  // namespace

GameLogWindow::GameLogWindow(const Game& game, QWidget* parent) : QDialog(parent), game_(game) {
  setAttribute(Qt::WA_DeleteOnClose);
  const GameLogWindowModel m = OpenGameLogWindow(game);
  setWindowTitle(ToQString(m.caption));
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setSpacing(1);
  // A long line wraps onto the next rather than being cut at the window's edge; the window may
  // be made wider or narrower and the lines follow.
  list_->setWordWrap(true);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setResizeMode(QListView::Adjust);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(list_);
  auto* box = new QDialogButtonBox(this);
  QPushButton* close = box->addButton(ToQString(m.closeCaption), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(box);
  resize(460, 340);
  Refresh();
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &GameLogWindow::Refresh);
  timer->start(kRefreshMs);
}

void GameLogWindow::Refresh() {
  if (game_.log.size() == shown_) return;
  if (game_.log.size() < shown_) {
    list_->clear();
    shown_ = 0;
  }
  // Newest last: the view follows the new lines unless the player has scrolled back.
  const QScrollBar* bar = list_->verticalScrollBar();
  const bool atEnd = bar->value() == bar->maximum();
  for (const GameLogRow& row : GameLogRows(game_, shown_)) {
    auto* item = new QListWidgetItem(ToQString(row.text), list_);
    item->setBackground(ToQColor(row.back));
    item->setForeground(ToQColor(row.fore));
    if (row.bold) {
      QFont font = item->font();
      font.setBold(true);
      item->setFont(font);
    }
  }
  shown_ = game_.log.size();
  if (atEnd) list_->scrollToBottom();
}

}  // namespace tumbra
