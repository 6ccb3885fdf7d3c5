#include "ui/terraform_window.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "app/game.h"
#include "platform/qt_text_codec.h"
#include "ui/dialog_parts.h"

namespace tumbra {

namespace {

// A frame of option buttons, each with its value as its id.
QButtonGroup* AddGroup(QWidget* parent, QBoxLayout* into, const OptionGroup& group) {
  auto* frame = new QGroupBox(ToQString(group.caption), parent);
  auto* row = new QHBoxLayout(frame);
  auto* buttons = new QButtonGroup(frame);
  for (const OptionButton& b : group.buttons) {
    auto* radio = new QRadioButton(ToQString(b.caption), frame);
    buttons->addButton(radio, b.value);
    row->addWidget(radio);
  }
  into->addWidget(frame);
  return buttons;
}

void ShowGroup(QButtonGroup& buttons, const OptionGroup& group) {
  for (const OptionButton& b : group.buttons) {
    QAbstractButton* radio = buttons.button(b.value);
    radio->setEnabled(b.enabled);
    if (b.value == group.selected) radio->setChecked(true);
  }
}

}  // namespace

TerraformWindow::TerraformWindow(Game& game, QWidget* parent)
    : QDialog(parent), game_(game), model_(OpenTerraformDialog(game.state)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ToQString(model_.caption));
  auto* layout = new QVBoxLayout(this);
  auto* rows = new QGridLayout;
  for (std::size_t i = 0; i < kNumTerraformSliders; ++i) {
    const TerraformSliderRow& row = model_.sliders[i];
    auto* caption = new QLabel(ToQString(row.caption), this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    rows->addWidget(caption, static_cast<int>(2 * i), 0, 1, 2);
    texts_[i] = new QLabel(this);
    texts_[i]->setMinimumWidth(220);
    rows->addWidget(texts_[i], static_cast<int>(2 * i + 1), 0);
    sliders_[i] = new QSlider(Qt::Horizontal, this);
    sliders_[i]->setRange(row.low, row.high);
    sliders_[i]->setMinimumWidth(240);
    rows->addWidget(sliders_[i], static_cast<int>(2 * i + 1), 1);
    const auto which = static_cast<TerraformSlider>(i);
    connect(sliders_[i], &QSlider::valueChanged, this, [this, which](int value) {
      if (syncing_) return;
      MoveTerraformSlider(model_, which, value);
      Sync();
    });
  }
  layout->addLayout(rows);
  islands_ = AddGroup(this, layout, model_.islands);
  connect(islands_, &QButtonGroup::idClicked, this, [this](int v) {
    SelectIslands(model_, static_cast<std::int16_t>(v));
    Sync();
  });
  resolution_ = AddGroup(this, layout, model_.resolution);
  connect(resolution_, &QButtonGroup::idClicked, this, [this](int v) {
    SelectResolution(model_, static_cast<std::int16_t>(v));
    Sync();
  });
  auto* box = OkCancel(this, model_.okCaption, model_.cancelCaption, ok_);
  connect(box, &QDialogButtonBox::accepted, this, [this] {
    if (PressTerraformOk(model_, game_)) accept();
  });
  layout->addWidget(box);
  Sync();
}

void TerraformWindow::Sync() {
  syncing_ = true;
  for (std::size_t i = 0; i < kNumTerraformSliders; ++i) {
    const TerraformSliderRow& row = model_.sliders[i];
    sliders_[i]->setValue(row.value);
    sliders_[i]->setEnabled(row.enabled);
    texts_[i]->setText(ToQString(row.description));
  }
  ShowGroup(*islands_, model_.islands);
  ShowGroup(*resolution_, model_.resolution);
  ok_->setEnabled(model_.okEnabled);
  syncing_ = false;
}

}  // namespace tumbra
