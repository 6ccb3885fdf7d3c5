/*
 * Shows the chat held in the game's network state and passes typing and button presses back to it.
 * The constructor builds the widgets from the model OpenChatWindow returns, then a timer calls
 * Refresh, which compares the chat's revision numbers with those last shown and copies over only
 * what changed. The window keeps no chat text of its own beyond what its widgets display.
 */
#include "ui/chat_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/chat_window.h"
#include "app/game.h"
#include "platform/qt_text_codec.h"
#include "ui/dialog_parts.h"

namespace tumbra {

namespace {

// As often as the game loop ticks: a line arrives between two looks at most.
constexpr int kRefreshMs = 50;

QLabel* MakeCell(QWidget* parent, int width, Qt::Alignment align) {
  auto* cell = new QLabel(parent);
  // A typed line is shown as typed, never read as markup.
  cell->setTextFormat(Qt::PlainText);
  cell->setFixedWidth(width);
  // The height is fixed from the font, so an empty row takes as much room as a filled one.
  cell->setFixedHeight(cell->fontMetrics().height() + 4);
  cell->setAlignment(align | Qt::AlignVCenter);
  cell->setIndent(2);
  PaintLabel(*cell, kWindowBackground, kBlack);
  return cell;
}

void ShowCell(QLabel& cell, const std::string& text, const Rgb& back, const Rgb& fore,
              bool bold) {
  cell.setText(ToQString(text));
  PaintLabel(cell, back, fore);
  QFont font = cell.font();
  font.setBold(bold);
  cell.setFont(font);
}

}  // namespace

ChatWindow::ChatWindow(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
  const ChatWindowModel m = OpenChatWindow(game);
  setWindowTitle(ToQString(m.caption));
  setModal(false);

  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(1);
  for (int i = 0; i < m.rows && i < kChatRows; ++i) {
    const QString number = QString::number(i + 1);
    names_[static_cast<std::size_t>(i)] = MakeCell(this, m.nameWidth, Qt::AlignHCenter);
    names_[static_cast<std::size_t>(i)]->setObjectName("NameSlot" + number);
    texts_[static_cast<std::size_t>(i)] = MakeCell(this, m.textWidth, Qt::AlignLeft);
    texts_[static_cast<std::size_t>(i)]->setObjectName("TextSlot" + number);
    grid->addWidget(names_[static_cast<std::size_t>(i)], i, 0);
    grid->addWidget(texts_[static_cast<std::size_t>(i)], i, 1);
  }
  layout->addLayout(grid);

  auto* bottom = new QHBoxLayout;
  box_ = new QLineEdit(this);
  box_->setObjectName("ChatText");
  bottom->addWidget(box_, 1);
  send_ = new QPushButton(ToQString(m.sendCaption), this);
  send_->setObjectName("SendBut");
  // Enter in the text box presses this button. Exit gives up autoDefault below, so it does not
  // take over that role when it gets the focus.
  send_->setDefault(true);
  bottom->addWidget(send_);
  auto* exit = new QPushButton(ToQString(m.exitCaption), this);
  exit->setObjectName("ExitBut");
  exit->setAutoDefault(false);
  bottom->addWidget(exit);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // textEdited fires for the user's typing but not for setText, so the text Refresh puts in the
  // box is not sent back to the chat as an edit.
  connect(box_, &QLineEdit::textEdited, this,
          [this](const QString& text) { game_.network.chat.SetBox(FromQString(text)); });
  connect(send_, &QPushButton::clicked, this, &ChatWindow::SendPressed);
  connect(exit, &QPushButton::clicked, this, &ChatWindow::ExitPressed);

  Refresh();
  box_->setFocus();
  // The window is the timer's parent, so the timer is deleted with it. Hiding the window does not
  // stop it.
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &ChatWindow::Refresh);
  timer->start(kRefreshMs);
}

void ChatWindow::Refresh() {
  const NetChat& chat = game_.network.chat;
  // With a look every 50 ms, this test spares restyling all the cells about twenty times a second
  // when no row has changed.
  if (chat.RowsRevision() != rowsShown_) {
    for (std::size_t i = 0; i < kChatRows; ++i) {
      const ChatRow& row = chat.Rows()[i];
      ShowCell(*names_[i], row.name, row.nameBack, row.nameFore, false);
      ShowCell(*texts_[i], row.text, row.textBack, row.textFore, row.bold);
    }
    rowsShown_ = chat.RowsRevision();
  }
  // Only the chat's own changes to the box (emptied, an announcement) overwrite the typing.
  if (chat.BoxRevision() != boxShown_) {
    const QString text = ToQString(chat.Box());
    // setText moves the cursor to the end and drops the selection, so it is skipped when the text
    // already matches.
    if (box_->text() != text) box_->setText(text);
    boxShown_ = chat.BoxRevision();
  }
}

void ChatWindow::SendPressed() {
  // The box's text as it stands, whatever signals it took to get there.
  game_.network.chat.SetBox(FromQString(box_->text()));
  ChatSendPressed(game_);
  // Shows the result of sending at once instead of at the next timer tick.
  Refresh();
  box_->setFocus();
}

void ChatWindow::ExitPressed() {
  ChatExitPressed(game_);
  Refresh();
  hide();
}

void ChatWindow::closeEvent(QCloseEvent* event) {
  // A spontaneous event comes from the window system, as when the user clicks the close box.
  // ExitPressed has already hidden the window, so the event is ignored to keep Qt from closing it
  // as well.
  if (event->spontaneous()) {
    ExitPressed();
    event->ignore();
    return;
  }
  // Calls QWidget's handler and not QDialog's, because QDialog's would call reject() on a visible
  // window and so run ExitPressed.
  QWidget::closeEvent(event);
}

void ChatWindow::reject() { ExitPressed(); }

}  // namespace tumbra
