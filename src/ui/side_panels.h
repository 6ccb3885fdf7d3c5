// The labels inside the player panel and the country panel: built once inside their frames and
// brought in line with the engine's panel models.
#pragma once

#include <QObject>
#include <array>

#include "app/panels_model.h"
#include "ui/window_scale.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace tumbra {

class SidePanels {
 public:
  void Build(QGroupBox* players, QGroupBox* country);
  // Lays the labels out at the window's zoom.
  void Sync(const PlayerPanel& players, const CountryPanel& country, WindowScale scale);

  // The slot 1..6 whose name label is `w`, or 0.
  int SlotOfName(const QObject* w) const;
  bool IsCountryName(const QObject* w) const;
  // Labels a click reaches the engine through; the window watches them for presses.
  void WatchClicks(QObject* filter);

  QLabel* Name(int slot) const { return names_.at(static_cast<std::size_t>(slot - 1)); }
  QLabel* Total(int slot) const { return totals_.at(static_cast<std::size_t>(slot - 1)); }
  QLabel* CountryLabelWidget(CountryLabel id) const {
    return country_[static_cast<std::size_t>(id)];
  }

 private:
  std::array<QLabel*, kPanelSlots> names_{};
  std::array<QLabel*, kPanelSlots> totals_{};
  std::array<QLabel*, kNumCountryLabels> country_{};
  WindowScale scale_;
};

}  // namespace tumbra
