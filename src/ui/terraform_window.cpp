/*
 * Builds the terraform controls from the dialog model and keeps both in step. A user's change goes
 * to the model first, then Sync writes the whole model back to the widgets, and PreviewLater
 * starts a timer that ends in ShowPreview. The syncing_ flag keeps Sync's own slider moves from
 * being taken for the user's. Sync and ShowPreview use widgets the constructor creates, so they
 * run there only at its end.
 */
#include "ui/terraform_window.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QPixmap>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "app/game.h"
#include "platform/qt_text_codec.h"
#include "ui/dialog_parts.h"
#include "ui/fitted_text.h"
#include "ui/screen_fit.h"
#include "ui/window_scale.h"

namespace tumbra {

namespace {

// The descriptions beside the sliders stand in this much room; a long one is set in a smaller
// type rather than widening the window past a screen of 640.
constexpr int kDescriptionWidth = 190;
constexpr int kSliderWidth = 130;

// A frame of option buttons, each with its value as its id.
QButtonGroup* AddGroup(QWidget* parent, QBoxLayout* into, const OptionGroup& group) {
  auto* frame = new QGroupBox(ToQString(group.caption), parent);
  auto* row = new QHBoxLayout(frame);
  row->setContentsMargins(6, 2, 6, 2);
  auto* buttons = new QButtonGroup(frame);
  for (const OptionButton& b : group.buttons) {
    auto* radio = new QRadioButton(ToQString(b.caption), frame);
    // The option's value serves as the button's id, so idClicked hands the handlers the value to
    // select, and ShowGroup can find the button again.
    buttons->addButton(radio, b.value);
    row->addWidget(radio);
  }
  into->addWidget(frame);
  return buttons;
}

void ShowGroup(QButtonGroup& buttons, const OptionGroup& group) {
  for (const OptionButton& b : group.buttons) {
    // The lookup relies on the model keeping the option values it had when AddGroup ran; an
    // unknown id would give a null button.
    QAbstractButton* radio = buttons.button(b.value);
    radio->setEnabled(b.enabled);
    // Checking one button unchecks the others of its exclusive group. setChecked does not emit
    // idClicked, so the groups need no syncing_ guard.
    if (b.value == group.selected) radio->setChecked(true);
  }
}

}  // namespace

TerraformWindow::TerraformWindow(Game& game, QWidget* parent)
    : QDialog(parent),
      game_(game),
      model_(OpenTerraformDialog(game.state)),
      // The clock starts the preview's own generator: each opening shows a fresh world.
      preview_(OpenTerraformPreview(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()))) {
  // Qt deletes the window once it closes, so it must be created with new, and pointers to it end
  // with the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ToQString(model_.caption));
  UseWindowType(this);
  auto* outer = new QHBoxLayout(this);
  auto* layout = new QVBoxLayout;
  outer->addLayout(layout);
  auto* rows = new QGridLayout;
  // Each slider takes two grid rows: slider 1 has its caption across row 2, with its description
  // and the slider itself side by side in row 3.
  for (std::size_t i = 0; i < kNumTerraformSliders; ++i) {
    const TerraformSliderRow& row = model_.sliders[i];
    auto* caption = new QLabel(ToQString(row.caption), this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    rows->addWidget(caption, static_cast<int>(2 * i), 0, 1, 2);
    texts_[i] = new QLabel(this);
    texts_[i]->setFixedWidth(kDescriptionWidth);
    rows->addWidget(texts_[i], static_cast<int>(2 * i + 1), 0);
    sliders_[i] = new QSlider(Qt::Horizontal, this);
    sliders_[i]->setRange(row.low, row.high);
    sliders_[i]->setMinimumWidth(kSliderWidth);
    rows->addWidget(sliders_[i], static_cast<int>(2 * i + 1), 1);
    const auto which = static_cast<TerraformSlider>(i);
    // Connected after setRange, which may move the value and emit valueChanged while the widgets
    // Sync needs do not exist yet.
    connect(sliders_[i], &QSlider::valueChanged, this, [this, which](int value) {
      // Without this check, setValue inside Sync would call the model and Sync again halfway
      // through the update.
      if (syncing_) return;
      MoveTerraformSlider(model_, which, value);
      Sync();
      PreviewLater();
    });
  }
  layout->addLayout(rows);
  islands_ = AddGroup(this, layout, model_.islands);
  connect(islands_, &QButtonGroup::idClicked, this, [this](int v) {
    SelectIslands(model_, static_cast<std::int16_t>(v));
    Sync();
    PreviewLater();
  });
  resolution_ = AddGroup(this, layout, model_.resolution);
  connect(resolution_, &QButtonGroup::idClicked, this, [this](int v) {
    SelectResolution(model_, static_cast<std::int16_t>(v));
    Sync();
    PreviewLater();
  });
  auto* box = OkCancel(this, model_.okCaption, model_.cancelCaption, ok_);
  connect(box, &QDialogButtonBox::accepted, this, [this] {
    // The window closes only when PressTerraformOk returns true; otherwise it stays open with the
    // model as it is.
    if (PressTerraformOk(model_, game_)) accept();
  });
  layout->addWidget(box);

  // The preview beside the controls, the size of the largest picture so the window keeps its
  // size when the resolution changes.
  auto* side = new QVBoxLayout;
  picture_ = new QLabel(this);
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setFixedSize(kPreviewMaxWidth, kPreviewMaxWidth * 3 / 4);
  picture_->setFrameShape(QFrame::StyledPanel);
  side->addWidget(picture_);
  auto* another = new QPushButton(ToQString(model_.anotherCaption), this);
  // Push buttons in a dialog are auto-default, so Enter could press this one; turning that off
  // keeps Enter from asking for another world.
  another->setAutoDefault(false);
  connect(another, &QPushButton::clicked, this, [this] {
    AnotherTerraformPreview(preview_);
    ShowPreview();
  });
  side->addWidget(another, 0, Qt::AlignHCenter);
  side->addStretch();
  outer->addLayout(side);
  previewTimer_ = new QTimer(this);
  previewTimer_->setSingleShot(true);
  previewTimer_->setInterval(60);
  connect(previewTimer_, &QTimer::timeout, this, &TerraformWindow::ShowPreview);
  Sync();
  ShowPreview();
}

// Starting a running timer begins its 60 ms again: moves at 0, 40 and 80 ms give one picture, at
// 140 ms.
void TerraformWindow::PreviewLater() { previewTimer_->start(); }

void TerraformWindow::ShowPreview() {
  DrawTerraformPreview(preview_, model_, game_.state, game_.names);
  const Surface& s = preview_.picture;
  // This image only wraps the surface's pixels, with rows of width * 4 bytes and the top byte of
  // each pixel ignored. The pixmap made below has its own copy, so the next drawing may reuse the
  // surface.
  const QImage image(reinterpret_cast<const uchar*>(s.Data()), s.Width(), s.Height(),
                     s.Width() * 4, QImage::Format_RGB32);
  picture_->setPixmap(QPixmap::fromImage(image));
}

void TerraformWindow::Sync() {
  syncing_ = true;
  for (std::size_t i = 0; i < kNumTerraformSliders; ++i) {
    const TerraformSliderRow& row = model_.sliders[i];
    sliders_[i]->setValue(row.value);
    sliders_[i]->setEnabled(row.enabled);
    texts_[i]->setText(ToQString(row.description));
    // Fitted again after each setText, since the size that fits depends on the new text. This
    // window does not follow the main window's zoom, so the sizes are unscaled.
    FitLabelText(texts_[i], kWindowFontPixels, kSmallestFontPixels);
  }
  ShowGroup(*islands_, model_.islands);
  ShowGroup(*resolution_, model_.resolution);
  ok_->setEnabled(model_.okEnabled);
  // Cleared last; if it stayed set, the slider handlers would ignore every move.
  syncing_ = false;
}

}  // namespace tumbra
