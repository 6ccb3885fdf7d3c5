/*
 * Lays out a high score list as a three-column grid of labels: rank, name and score. The model is
 * taken once in the constructor and the game is not kept, so an open window does not follow later
 * changes.
 */
#include "ui/hi_score_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/game.h"
#include "app/hi_score_window.h"
#include "platform/qt_text_codec.h"
#include "ui/dialog_parts.h"

namespace tumbra {

namespace {

// Makes one bold label in the row's own type size. The caller gives the horizontal alignment
// alone; vertical centring is added here. The parent owns the label.
QLabel* Cell(QWidget* parent, const std::string& text, double pointSize, Qt::Alignment align) {
  auto* label = new QLabel(ToQString(text), parent);
  QFont font = label->font();
  font.setPointSizeF(pointSize);
  font.setBold(true);
  label->setFont(font);
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

}  // namespace

HiScoreWindow::HiScoreWindow(const Game& game, QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  const HiScoreWindowModel m = OpenHiScoreWindow(game);
  setWindowTitle(ToQString(m.caption));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(7);
  for (int c = 0; c < 3; ++c) {
    auto* header = new QLabel(ToQString(m.headers[static_cast<std::size_t>(c)]), this);
    header->setAlignment(c == 0 ? Qt::AlignLeft : Qt::AlignCenter);
    grid->addWidget(header, 0, c);
  }
  // k serves as both the index into m.rows and the grid row. Counting starts at 1 because grid row
  // 0 holds the headers, so m.rows[0] is not shown.
  for (int k = 1; k <= kNumHiScores; ++k) {
    const HiScoreRow& row = m.rows[static_cast<std::size_t>(k)];
    grid->addWidget(Cell(this, row.rank, row.pointSize, Qt::AlignLeft), k, 0);
    QLabel* name = Cell(this, row.name, row.pointSize, Qt::AlignHCenter);
    PaintLabel(*name, row.nameBack, row.nameFore);
    name->setMinimumWidth(140);
    // The name cell alone is painted, so its fixed height sets the size of the coloured bar.
    name->setFixedHeight(row.height);
    grid->addWidget(name, k, 1);
    grid->addWidget(Cell(this, row.score, row.pointSize, Qt::AlignHCenter), k, 2);
  }
  layout->addLayout(grid);
  auto* box = new QDialogButtonBox(this);
  QPushButton* ok = box->addButton(ToQString(m.okCaption), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(box);
}

}  // namespace tumbra
