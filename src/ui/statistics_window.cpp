#include "ui/statistics_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/game.h"
#include "platform/qt_text_codec.h"
#include "ui/dialog_parts.h"
#include "ui/screen_fit.h"
#include "ui/round_chart.h"

namespace tumbra {

namespace {

// A grid that only shows: no headers of Qt's own (row 0 and column 0 are cells), no selection,
// no scrolling, just big enough for all its cells.
QTableWidget* MakeTable(const StatGridModel& grid, QWidget* parent) {
  auto* table = new QTableWidget(grid.rows, grid.cols, parent);
  table->setObjectName(QString::fromStdString(grid.name));
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setWordWrap(false);
  // Rows and columns as small as their text, below the style's usual least.
  table->horizontalHeader()->setMinimumSectionSize(1);
  table->verticalHeader()->setMinimumSectionSize(1);
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.cols; ++c) {
      const StatCell& cell = grid.At(r, c);
      auto* item = new QTableWidgetItem(ToQString(cell.text));
      item->setFlags(Qt::ItemIsEnabled);
      item->setBackground(ToQColor(cell.back));
      item->setForeground(ToQColor(cell.fore));
      if (cell.bold) {
        QFont f = table->font();
        f.setBold(true);
        item->setFont(f);
      }
      item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      table->setItem(r, c, item);
    }
  }
  // Names as wide as the longest; every figure column alike, wide enough for its widest text.
  const QFontMetrics fm(table->font());
  QFont boldFont = table->font();
  boldFont.setBold(true);
  const QFontMetrics bold(boldFont);
  int nameWidth = fm.horizontalAdvance(QStringLiteral("MMMMMMM"));
  // The grid of fallen HQs holds marks ("X", "R"), narrower than counts.
  const bool marks = grid.name == "FGdefeated";
  int figureWidth = fm.horizontalAdvance(marks ? QStringLiteral("X") : QStringLiteral("888"));
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.cols; ++c) {
      const int w = bold.horizontalAdvance(ToQString(grid.At(r, c).text));
      if (c == 0) nameWidth = std::max(nameWidth, w);
      else figureWidth = std::max(figureWidth, w);
    }
  }
  const int pad = 8;
  table->setColumnWidth(0, nameWidth + pad);
  for (int c = 1; c < grid.cols; ++c) table->setColumnWidth(c, figureWidth + pad);
  // Rows close together, so that the three grids of a column fit a screen of 480 lines.
  const int rowHeight = fm.height() + 1;
  for (int r = 0; r < grid.rows; ++r) table->setRowHeight(r, rowHeight);
  int w = 2 * table->frameWidth();
  for (int c = 0; c < grid.cols; ++c) w += table->columnWidth(c);
  table->setFixedSize(w, 2 * table->frameWidth() + grid.rows * rowHeight);
  return table;
}

}  // namespace

StatisticsWindow::StatisticsWindow(Game& game, QWidget* parent)
    : QDialog(parent), model_(OpenStatisticsWindow(game)) {
  for (std::size_t i = 0; i < kChartFigures.size(); ++i)
    charts_[i] = ChartFor(game, kChartFigures[i].figure);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ToQString(model_.caption));
  UseWindowType(this);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(model_.back));
  setPalette(pal);

  auto* tabs = new QTabWidget(this);
  tabs->setDocumentMode(true);  // no frame around the pages: its room goes to the grids
  auto* tables = new QWidget(tabs);
  auto* columns = new QHBoxLayout(tables);
  columns->setContentsMargins(4, 2, 4, 2);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  for (const StatGridModel& grid : model_.grids) {
    auto* frame = new QGroupBox(ToQString(grid.caption), tables);
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(4, 0, 4, 2);
    inside->addWidget(MakeTable(grid, frame));
    (grid.rightColumn ? right : left)->addWidget(frame);
  }
  left->addStretch();
  right->addStretch();
  columns->addLayout(left);
  columns->addLayout(right);
  tabs->addTab(tables, ToQString(model_.tablesPage));

  auto* over = new QWidget(tabs);
  auto* overLayout = new QVBoxLayout(over);
  figure_ = new QComboBox(over);
  for (const ChartFigureChoice& c : kChartFigures) figure_->addItem(QString::fromLatin1(c.caption));
  overLayout->addWidget(figure_, 0, Qt::AlignLeft);
  chart_ = new RoundChart(over);
  chart_->setObjectName(QStringLiteral("RoundChart"));
  chart_->SetModel(charts_[0]);
  // The chart takes the room the grids leave; it does not widen the window past a small screen.
  chart_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  overLayout->addWidget(chart_, 1);
  connect(figure_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0 && static_cast<std::size_t>(i) < charts_.size())
      chart_->SetModel(charts_[static_cast<std::size_t>(i)]);
  });
  tabs->addTab(over, ToQString(model_.chartPage));

  auto* box = new QDialogButtonBox(this);
  box->addButton(ToQString(model_.okCaption), QDialogButtonBox::AcceptRole);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addWidget(box);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tumbra
