// The Rename window: the old name in its colours, a box for the new one, OK and Cancel.
#pragma once

#include <QDialog>

namespace tumbra {

struct Game;

// Shows the game's Rename model, filled by the click on the country name that opened it.
class RenameWindow : public QDialog {
 public:
  RenameWindow(Game& game, QWidget* parent);
};

}  // namespace tumbra
