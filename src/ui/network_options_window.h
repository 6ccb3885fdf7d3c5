// The "Network Options" window: two boxes and OK, from its model.
#pragma once

#include <QDialog>

namespace tumbra {

struct Game;

class NetworkOptionsWindow : public QDialog {
 public:
  NetworkOptionsWindow(Game& game, QWidget* parent);
};

}  // namespace tumbra
