// The Game Settings and Graphics Options windows: each shows its dialog's model and reports
// what the user does.
#pragma once

#include <QDialog>

#include "app/game_settings_dialog.h"
#include "app/graphics_options_dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QSlider;
class QPushButton;

namespace tumbra {

struct Game;

class GameSettingsWindow : public QDialog {
 public:
  GameSettingsWindow(Game& game, QWidget* parent);

 private:
  void Sync();

  Game& game_;
  GameSettingsDialog model_;
  QButtonGroup* groups_[kNumRuleGroups] = {};
  QPushButton* ok_ = nullptr;
};

class GraphicsOptionsWindow : public QDialog {
 public:
  GraphicsOptionsWindow(Game& game, QWidget* parent);

 protected:
  void done(int result) override;

 private:
  void Sync();

  Game& game_;
  GraphicsOptionsDialog model_;
  QCheckBox* checks_[kNumGraphicsChecks] = {};
  QSlider* slider_ = nullptr;
  QComboBox* colors_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::uint64_t okFocusSeen_ = 0;
  bool syncing_ = false;
};

}  // namespace tumbra
