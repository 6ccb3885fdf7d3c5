// The "Hi Scores" window: shows the map's list from its model; OK closes it.
#pragma once

#include <QDialog>

namespace tumbra {

struct Game;

class HiScoreWindow : public QDialog {
 public:
  HiScoreWindow(const Game& game, QWidget* parent);
};

}  // namespace tumbra
