// The Player Selection window: shows the dialog's model and reports what the user does.
#pragma once

#include <QDialog>

#include "app/players_dialog.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tumbra {

struct Game;

class PlayersWindow : public QDialog {
 public:
  PlayersWindow(Game& game, QWidget* parent);

 protected:
  void done(int result) override;

 private:
  struct SlotWidgets {
    QButtonGroup* kinds = nullptr;
    QComboBox* personality = nullptr;
    QLineEdit* name = nullptr;
    QComboBox* color = nullptr;
  };

  // Shows the model; the window's own updates report nothing back.
  void Sync();

  Game& game_;
  PlayersDialogModel model_;
  SlotWidgets slots_[kNumSlots];
  QPushButton* ok_ = nullptr;
  std::uint64_t okFocusSeen_ = 0;
  bool syncing_ = false;
};

}  // namespace tumbra
