#include "ui/settings_windows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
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
#include "fx/map_render_redraw.h"
#include "platform/qt_text_codec.h"
#include "ui/dialog_parts.h"

namespace tumbra {

namespace {

// Where a group stands: three columns of the short groups, the conquest's longer captions over
// two of them, and the ships' long captions along the bottom.
struct Cell {
  int row, column, span;
};

Cell PlaceOf(RuleGroup group) {
  switch (group) {
    case RuleGroup::InitTroopPl: return {0, 0, 1};
    case RuleGroup::InitTroopCt: return {0, 1, 1};
    case RuleGroup::BonusTroops: return {0, 2, 1};
    case RuleGroup::Ports: return {1, 0, 1};
    case RuleGroup::Events: return {1, 1, 1};
    case RuleGroup::HQSelect: return {1, 2, 1};
    case RuleGroup::Conquer: return {2, 0, 2};
    case RuleGroup::FirstTurn: return {2, 2, 1};
    default: return {3, 0, 3};  // the ships
  }
}

}  // namespace

GameSettingsWindow::GameSettingsWindow(Game& game, QWidget* parent)
    : QDialog(parent), game_(game), model_(OpenGameSettingsDialog(game.state)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ToQString(model_.caption));
  auto* grid = new QGridLayout;
  for (std::size_t i = 0; i < kNumRuleGroups; ++i) {
    const OptionGroup& og = model_.groups[i];
    auto* box = new QGroupBox(ToQString(og.caption), this);
    auto* column = new QVBoxLayout(box);
    groups_[i] = new QButtonGroup(box);
    for (const OptionButton& b : og.buttons) {
      auto* radio = new QRadioButton(ToQString(b.caption), box);
      groups_[i]->addButton(radio, b.value);
      column->addWidget(radio);
    }
    column->addStretch();
    const auto group = static_cast<RuleGroup>(i);
    connect(groups_[i], &QButtonGroup::idClicked, this, [this, group](int value) {
      SelectOption(model_, group, static_cast<std::int16_t>(value));
      Sync();
    });
    const Cell at = PlaceOf(group);
    grid->addWidget(box, at.row, at.column, 1, at.span);
  }
  auto* buttons = OkCancel(this, model_.okCaption, model_.cancelCaption, ok_);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (PressGameSettingsOk(model_, game_.state)) accept();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
  Sync();
}

void GameSettingsWindow::Sync() {
  for (std::size_t i = 0; i < kNumRuleGroups; ++i) {
    const OptionGroup& og = model_.groups[i];
    for (const OptionButton& b : og.buttons) {
      QAbstractButton* radio = groups_[i]->button(b.value);
      radio->setEnabled(b.enabled);
      if (b.value == og.selected) radio->setChecked(true);
    }
  }
  ok_->setEnabled(model_.okEnabled);
}

GraphicsOptionsWindow::GraphicsOptionsWindow(Game& game, QWidget* parent)
    : QDialog(parent), game_(game), model_(OpenGraphicsOptionsDialog(game.state)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ToQString(model_.caption));
  auto* layout = new QVBoxLayout(this);
  for (std::size_t i = 0; i < kNumGraphicsChecks; ++i) {
    checks_[i] = new QCheckBox(ToQString(model_.checks[i].caption), this);
    layout->addWidget(checks_[i]);
    const auto which = static_cast<GraphicsCheck>(i);
    connect(checks_[i], &QCheckBox::toggled, this, [this, which](bool on) {
      if (syncing_) return;
      SetGraphicsCheck(model_, which, on);
    });
  }
  const AnimationSlider& s = model_.slider;
  layout->addWidget(new QLabel(ToQString(s.label), this));
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(ToQString(s.leftLabel), this));
  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setRange(s.low, s.high);
  slider_->setTickInterval(s.tickEvery);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setSingleStep(s.smallStep);
  slider_->setPageStep(s.largeStep);
  // Wide enough that each of its 200 steps can be told apart.
  slider_->setMinimumWidth(240);
  row->addWidget(slider_, 1);
  row->addWidget(new QLabel(ToQString(s.rightLabel), this));
  layout->addLayout(row);
  connect(slider_, &QSlider::valueChanged, this, [this](int value) {
    if (syncing_) return;
    MoveAnimationSlider(model_, game_, value);
  });
  layout->addWidget(new QLabel(ToQString(model_.colors.label), this));
  colors_ = new QComboBox(this);
  for (const std::string& name : model_.colors.names) colors_->addItem(ToQString(name));
  layout->addWidget(colors_);
  connect(colors_, &QComboBox::textActivated, this, [this](const QString& text) {
    if (syncing_) return;
    ChooseUnoccupiedColor(model_, game_.state, FromQString(text));
    Sync();
  });
  auto* buttons = OkCancel(this, model_.okCaption, model_.cancelCaption, ok_);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    PressGraphicsOk(model_, game_);
    accept();
  });
  layout->addWidget(buttons);
  okFocusSeen_ = model_.okFocus;
  Sync();
}

void GraphicsOptionsWindow::Sync() {
  syncing_ = true;
  for (std::size_t i = 0; i < kNumGraphicsChecks; ++i) checks_[i]->setChecked(model_.checks[i].ticked);
  slider_->setValue(model_.slider.value);
  colors_->setCurrentText(ToQString(model_.colors.shown));
  PaintList(*colors_, model_.colors.back, model_.colors.fore);
  if (model_.okFocus != okFocusSeen_) {
    okFocusSeen_ = model_.okFocus;
    if (isVisible()) ok_->setFocus();
  }
  syncing_ = false;
}

void GraphicsOptionsWindow::done(int result) {
  // Cancel and the close box put the animation speed back; OK has stored everything.
  if (result != QDialog::Accepted) CancelGraphicsOptions(model_, game_);
  QDialog::done(result);
}

}  // namespace tumbra
