/*
 * Two option dialogs, each working on its own model opened from the game's state. User actions
 * change the model through free functions, and Sync copies the model back into the widgets. The
 * rules dialog touches the game only when OK is accepted. The graphics dialog hands the game over
 * with some changes at once, so leaving it without OK has to go through CancelGraphicsOptions.
 */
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
#include "ui/screen_fit.h"

namespace tumbra {

namespace {

// Where the groups stand, so that all of them fit a screen of 640 x 480: the long captions of
// the conquest and the ships down the left, the bonus troops and the HQ choice beside them, and
// the other groups under them in rows across the window.
struct Place {
  RuleGroup group;
  int buttonColumns;  // the group's buttons are set out this many to a row
};

// Sync looks up a button group for every rule group, so each RuleGroup must stand in one of these
// three tables, and only once.
constexpr Place kLeftColumn[] = {{RuleGroup::Conquer, 1}, {RuleGroup::Ships, 1}};
constexpr Place kRightColumn[] = {
    {RuleGroup::HQSelect, 1}, {RuleGroup::InitTroopCt, 1}, {RuleGroup::Events, 1}};
// Rows across the window under the columns.
constexpr Place kRows[] = {{RuleGroup::BonusTroops, 6},
                           {RuleGroup::InitTroopPl, 5},
                           {RuleGroup::Ports, 4},
                           {RuleGroup::FirstTurn, 4}};

}  // namespace

GameSettingsWindow::GameSettingsWindow(Game& game, QWidget* parent)
    : QDialog(parent), game_(game), model_(OpenGameSettingsDialog(game.state)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ToQString(model_.caption));
  UseWindowType(this);
  auto* content = new QWidget;
  // Makes the caption and buttons of one rule group, stores its QButtonGroup under the group's
  // number and returns the box for the caller to place.
  auto makeGroup = [this, content](const Place& at) {
    // The enum's value is the index into both the model's groups and groups_, so the tables may
    // list the groups in any order.
    const auto i = static_cast<std::size_t>(at.group);
    const OptionGroup& og = model_.groups[i];
    // A bold caption over its buttons, without a frame: the frames' edges would take the room
    // of a line of buttons in every group.
    auto* box = new QWidget(content);
    auto* stack = new QVBoxLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    auto* caption = new QLabel(ToQString(og.caption), box);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    stack->addWidget(caption);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 0, 0, 0);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(12);
    stack->addLayout(grid);
    groups_[i] = new QButtonGroup(box);
    int n = 0;
    for (const OptionButton& b : og.buttons) {
      auto* radio = new QRadioButton(ToQString(b.caption), box);
      // The option's value is the button's id; the click handler and Sync both rely on that.
      groups_[i]->addButton(radio, b.value);
      // With 6 columns the first six buttons fill row 0, and the seventh, n = 6, starts row 1 at
      // column 0.
      grid->addWidget(radio, n / at.buttonColumns, n % at.buttonColumns);
      ++n;
    }
    grid->setColumnStretch(at.buttonColumns, 1);  // the buttons keep to the left
    const RuleGroup group = at.group;
    // idClicked is sent for the user's clicks and not for setChecked, so Sync can mark buttons
    // without coming back here.
    connect(groups_[i], &QButtonGroup::idClicked, this, [this, group](int value) {
      SelectOption(model_, group, static_cast<std::int16_t>(value));
      Sync();
    });
    return box;
  };
  auto* all = new QVBoxLayout(content);
  all->setContentsMargins(0, 0, 0, 0);
  all->setSpacing(5);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  for (auto* column : {left, right}) column->setSpacing(5);
  for (const Place& at : kLeftColumn) left->addWidget(makeGroup(at));
  for (const Place& at : kRightColumn) right->addWidget(makeGroup(at));
  // The stretch takes up the spare height, so the shorter column keeps its groups at the top.
  left->addStretch();
  right->addStretch();
  columns->addLayout(left);
  columns->addLayout(right);
  all->addLayout(columns);
  for (const Place& at : kRows) all->addWidget(makeGroup(at));

  auto* buttons = OkCancel(this, model_.okCaption, model_.cancelCaption, ok_);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // The dialog stays open when PressGameSettingsOk returns false.
    if (PressGameSettingsOk(model_, game_.state)) accept();
  });
  auto* layout = new QVBoxLayout(this);
  // Only the groups scroll. OK and Cancel are outside the area, so they stay in view, and 40 x 100
  // pixels are held back for them and the window's edges.
  layout->addWidget(new ScreenFitArea(content, QSize(40, 100), this));
  layout->addWidget(buttons);
  Sync();
}

// Every button is gone over after each choice, because a choice in one group may enable or disable
// options in another, and OK as well.
void GameSettingsWindow::Sync() {
  for (std::size_t i = 0; i < kNumRuleGroups; ++i) {
    const OptionGroup& og = model_.groups[i];
    for (const OptionButton& b : og.buttons) {
      QAbstractButton* radio = groups_[i]->button(b.value);
      radio->setEnabled(b.enabled);
      // The group is exclusive, so checking this button clears the one before it.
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
    // toggled is also sent when the program ticks a box, so without the syncing_ test Sync would
    // write its own updates back into the model.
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
  // The range is set before the signal is connected and before Sync gives the value: a slider
  // forces its value into its range, and that change must not be taken for the user's.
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
  // valueChanged also comes from setValue, hence the test. The move goes to the game as well as
  // the model, without waiting for OK.
  connect(slider_, &QSlider::valueChanged, this, [this](int value) {
    if (syncing_) return;
    MoveAnimationSlider(model_, game_, value);
  });
  layout->addWidget(new QLabel(ToQString(model_.colors.label), this));
  colors_ = new QComboBox(this);
  for (const std::string& name : model_.colors.names) colors_->addItem(ToQString(name));
  layout->addWidget(colors_);
  // The colour list needs a Sync after a choice, since its own back and fore colours come from the
  // model.
  connect(colors_, &QComboBox::textActivated, this, [this](const QString& text) {
    if (syncing_) return;
    ChooseUnoccupiedColor(model_, game_.state, FromQString(text));
    Sync();
  });
  auto* buttons = OkCancel(this, model_.okCaption, model_.cancelCaption, ok_);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // Unlike the rules dialog, this one has no refusal: OK always closes it.
    PressGraphicsOk(model_, game_);
    accept();
  });
  layout->addWidget(buttons);
  // Noted before the first Sync, so that only a later change of okFocus moves the focus to OK.
  okFocusSeen_ = model_.okFocus;
  Sync();
}

void GraphicsOptionsWindow::Sync() {
  // Raised for the whole update, as setChecked and setValue send the same signals as the user's
  // actions. It must be lowered again at the end, or the window would stop listening.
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

// Accept and reject both pass through here, so the cancelling is done once, before the base class
// finishes the dialog.
void GraphicsOptionsWindow::done(int result) {
  // Cancel and the close box put the animation speed back; OK has stored everything.
  if (result != QDialog::Accepted) CancelGraphicsOptions(model_, game_);
  QDialog::done(result);
}

}  // namespace tumbra
