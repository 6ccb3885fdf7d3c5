// The Terraform window: shows the dialog's model and reports what the user does.
#pragma once

#include <QDialog>

#include "app/terraform_dialog.h"
#include "app/terraform_preview.h"

class QButtonGroup;
class QLabel;
class QSlider;
class QPushButton;
class QTimer;

namespace tumbra {

struct Game;

class TerraformWindow : public QDialog {
 public:
  TerraformWindow(Game& game, QWidget* parent);

 private:
  void Sync();
  // Asks for a new picture; moves that come quickly one after another make only one.
  void PreviewLater();
  void ShowPreview();

  Game& game_;
  TerraformDialog model_;
  QSlider* sliders_[kNumTerraformSliders] = {};
  QLabel* texts_[kNumTerraformSliders] = {};
  QButtonGroup* islands_ = nullptr;
  QButtonGroup* resolution_ = nullptr;
  QPushButton* ok_ = nullptr;
  TerraformPreview preview_;
  QLabel* picture_ = nullptr;
  QTimer* previewTimer_ = nullptr;
  bool syncing_ = false;
};

}  // namespace tumbra
