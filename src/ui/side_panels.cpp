/*
 * Creates the labels of the player and country frames once, then redraws them from the panel
 * models whenever Sync is called. Build has to come first: the other methods work on the label
 * pointers it stores, which are null until then. The frames own the labels as their Qt parents,
 * and the arrays only refer to them. Clicks are not handled here: WatchClicks hands the name
 * labels to an outside event filter, and SlotOfName and IsCountryName tell which label an event
 * belongs to.
 */
#include "ui/side_panels.h"

#include <QGroupBox>
#include <QFont>
#include <QLabel>

#include "app/label_colors.h"
#include "platform/qt_text_codec.h"
#include "ui/fitted_text.h"

namespace tumbra {

namespace {

// Plain text keeps a name with angle brackets from being read as markup, and the filled background
// lets the palette's Window colour show. The label stays hidden until Apply places it and sets its
// visibility.
QLabel* MakeLabel(QWidget* parent, Qt::Alignment align) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setAutoFillBackground(true);
  label->setAlignment(align | Qt::AlignVCenter);
  label->setMargin(0);
  label->hide();
  return label;
}

void Apply(QLabel* w, const PanelLabel& m, WindowScale scale) {
  w->setGeometry(scale.Of(m.x), scale.Of(m.y), scale.Of(m.width), scale.Of(m.height));
  const QString text = ToQString(m.text);
  if (w->text() != text) w->setText(text);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, QColor(m.back.r, m.back.g, m.back.b));
  pal.setColor(QPalette::WindowText, QColor(m.fore.r, m.fore.g, m.fore.b));
  // A label that cannot be used (the name of a player who is out) shows greyed on its colour.
  const Rgb grey = Greyed({m.back, m.fore}).fore;
  // setColor without a group writes every colour group, so the disabled colour has to follow the
  // line above or it would be overwritten.
  pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(grey.r, grey.g, grey.b));
  w->setPalette(pal);
  w->setEnabled(m.enabled);
  w->setFrameStyle(m.bordered ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  w->setVisible(m.visible);
  // A long name reads in full in a smaller, narrower type.
  FitLabelText(w, scale.Of(kWindowFontPixels), scale.Of(kSmallestFontPixels));
}

}  // namespace

void SidePanels::Build(QGroupBox* players, QGroupBox* country) {
  for (int i = 0; i < kPanelSlots; ++i) {
    names_[static_cast<std::size_t>(i)] = MakeLabel(players, Qt::AlignHCenter);
    totals_[static_cast<std::size_t>(i)] = MakeLabel(players, Qt::AlignHCenter);
    names_[static_cast<std::size_t>(i)]->setCursor(Qt::PointingHandCursor);
  }
  for (std::size_t i = 0; i < kNumCountryLabels; ++i) {
    const auto id = static_cast<CountryLabel>(i);
    const bool caption = id == CountryLabel::CntryName || id == CountryLabel::AttackTxt ||
                         id == CountryLabel::DefendTxt;
    country_[i] = MakeLabel(country, caption ? Qt::AlignHCenter : Qt::AlignLeft);
    if (id == CountryLabel::AttackTot || id == CountryLabel::DefendTot)
      country_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  QFont bold = country_[0]->font();
  bold.setBold(true);
  country_[static_cast<std::size_t>(CountryLabel::CntryName)]->setFont(bold);
  country_[static_cast<std::size_t>(CountryLabel::CntryName)]->setCursor(Qt::PointingHandCursor);
  for (QLabel* name : names_) name->setFont(bold);
}

void SidePanels::Sync(const PlayerPanel& players, const CountryPanel& country,
                      WindowScale scale) {
  // These fonts are resized only when the zoom changes; scale_ starts at 100 %. At 3 half steps
  // the 11 pixels become 11 * 3 / 2 = 16, the fraction dropped.
  if (scale.halfSteps != scale_.halfSteps) {
    scale_ = scale;
    // The bold labels carry a font of their own, which does not follow the window's.
    const int pixels = scale.Of(kWindowFontPixels);
    auto resize = [pixels](QLabel* label) {
      QFont f = label->font();
      f.setPixelSize(pixels);
      label->setFont(f);
    };
    for (QLabel* name : names_) resize(name);
    resize(country_[static_cast<std::size_t>(CountryLabel::CntryName)]);
  }
  for (int slot = 1; slot <= kPanelSlots; ++slot) {
    Apply(Name(slot), players.Name(slot), scale);
    Apply(Total(slot), players.Total(slot), scale);
  }
  for (std::size_t i = 0; i < kNumCountryLabels; ++i)
    Apply(country_[i], country.labels[i], scale);
}

int SidePanels::SlotOfName(const QObject* w) const {
  // Slots count from 1 and names_ from 0; Name does the shift, which leaves 0 free to mean no
  // match.
  for (int slot = 1; slot <= kPanelSlots; ++slot)
    if (Name(slot) == w) return slot;
  return 0;
}

bool SidePanels::IsCountryName(const QObject* w) const {
  return w == CountryLabelWidget(CountryLabel::CntryName);
}

void SidePanels::WatchClicks(QObject* filter) {
  for (QLabel* name : names_) name->installEventFilter(filter);
  CountryLabelWidget(CountryLabel::CntryName)->installEventFilter(filter);
}

}  // namespace tumbra
