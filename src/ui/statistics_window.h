// The Game Statistics window: the grids on one page, the chart on another, as they stood when
// the window opened.
#pragma once

#include <QDialog>

#include <array>

#include "app/statistics_chart.h"
#include "app/statistics_window.h"

class QComboBox;

namespace tumbra {

struct Game;
class RoundChart;

class StatisticsWindow : public QDialog {
 public:
  StatisticsWindow(Game& game, QWidget* parent);

 private:
  StatisticsWindowModel model_;
  // Every figure's chart is read at opening too, so switching shows the same moment.
  std::array<ChartModel, kChartFigures.size()> charts_;
  QComboBox* figure_ = nullptr;
  RoundChart* chart_ = nullptr;
};

}  // namespace tumbra
