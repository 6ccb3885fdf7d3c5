// Draws a chart model: axes with their ticks, one outlined line per player and a legend.
#pragma once

#include <QWidget>

#include "app/statistics_chart.h"

namespace tumbra {

class RoundChart : public QWidget {
 public:
  explicit RoundChart(QWidget* parent);
  void SetModel(const ChartModel& model);
  const ChartModel& Model() const { return model_; }
  QSize sizeHint() const override { return {620, 400}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ChartModel model_;
};

}  // namespace tumbra
