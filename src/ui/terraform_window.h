// The Terraform window: shows the dialog's model and reports what the user does.
#pragma once

#include <QDialog>

#include "app/terraform_dialog.h"

class QButtonGroup;
class QLabel;
class QSlider;
class QPushButton;

namespace tumbra {

struct Game;

class TerraformWindow : public QDialog {
 public:
  TerraformWindow(Game& game, QWidget* parent);

 private:
  void Sync();

  Game& game_;
  TerraformDialog model_;
  QSlider* sliders_[kNumTerraformSliders] = {};
  QLabel* texts_[kNumTerraformSliders] = {};
  QButtonGroup* islands_ = nullptr;
  QButtonGroup* resolution_ = nullptr;
  QPushButton* ok_ = nullptr;
  bool syncing_ = false;
};

}  // namespace tumbra
