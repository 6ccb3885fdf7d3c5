/*
 * Builds a dialog from the model OpenGameOver returns, and puts a gate in front of the player's
 * ways of leaving it. The large button, reject() and a close event from the window system go
 * through TryToEnd(), which asks CloseGameOver and keeps a yes in ended_.
 */
#include "ui/game_over_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/game.h"
#include "app/game_over.h"
#include "platform/qt_text_codec.h"
#include "ui/dialog_parts.h"

namespace tumbra {

GameOverWindow::GameOverWindow(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
  setAttribute(Qt::WA_DeleteOnClose);
  const GameOverWindowModel m = OpenGameOver(game);
  setWindowTitle(ToQString(m.caption));
  auto* layout = new QVBoxLayout(this);

  auto* winner = new QLabel(ToQString(m.winnerText), this);
  QFont big = winner->font();
  big.setPointSize(18);
  big.setBold(true);
  winner->setFont(big);
  winner->setAlignment(Qt::AlignCenter);
  winner->setMinimumSize(265, 33);
  PaintLabel(*winner, m.winnerBack, m.winnerFore);
  layout->addWidget(winner);

  auto* sentence = new QLabel(ToQString(m.sentence), this);
  sentence->setWordWrap(true);
  sentence->setAlignment(Qt::AlignCenter);
  sentence->setMinimumSize(265, 49);
  layout->addWidget(sentence);

  auto* closing = new QPushButton(ToQString(m.buttonCaption), this);
  closing->setMinimumHeight(33);
  closing->setDefault(true);
  connect(closing, &QPushButton::clicked, this, [this] {
    if (TryToEnd()) close();
  });
  layout->addWidget(closing);

  auto* row = new QHBoxLayout;
  auto* stats = new QPushButton(ToQString(m.statsCaption), this);
  auto* scores = new QPushButton(ToQString(m.hiScoresCaption), this);
  // With auto-default off, Enter still presses the closing button when one of these two has the
  // focus.
  stats->setAutoDefault(false);
  scores->setAutoDefault(false);
  scores->setEnabled(m.hiScoresEnabled);
  connect(stats, &QPushButton::clicked, this,
          [this] { game_.platform.ShowWindow(WindowId::Statistics, true); });
  connect(scores, &QPushButton::clicked, this,
          [this] { game_.platform.ShowWindow(WindowId::HiScores, true); });
  row->addWidget(stats);
  row->addWidget(scores);
  layout->addLayout(row);
  // At least 298 wide: a size hint of 250 gives 298, one of 340 gives 340.
  setFixedWidth(sizeHint().width() < 298 ? 298 : sizeHint().width());
}

bool GameOverWindow::TryToEnd() {
  // One way out can get here twice: the button's close() leads to QDialog::closeEvent, which calls
  // reject() on a visible dialog. Once ended_ is true, CloseGameOver is not called again; after a
  // refusal the next try asks anew.
  if (!ended_) ended_ = CloseGameOver(game_);
  return ended_;
}

void GameOverWindow::reject() {
  if (TryToEnd()) QDialog::reject();
}

void GameOverWindow::closeEvent(QCloseEvent* event) {
  // The player's close box asks to end the game; the program closing its windows (a new title
  // screen, the end of the program) does not.
  if (event->spontaneous() && !TryToEnd()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace tumbra
