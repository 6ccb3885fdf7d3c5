#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "assets/art/art.h"
#include "app/commands.h"
#include "app/game.h"
#include "app/leaving_a_game.h"
#include "app/map_clicks.h"
#include "app/panel_clicks.h"
#include "app/side_controls.h"
#include "ui/client_area.h"
#include "ui/map_view.h"
#include "platform/qt_text_codec.h"

namespace tumbra {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QIcon FractionIcon(int quarters) {
  constexpr int kSize = 13;
  const Surface pic = MakeFractionPicture(quarters, kSize);
  QImage image(kSize, kSize, QImage::Format_RGB32);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) image.setPixel(x, y, 0xFF000000u | pic.Pixel(x, y));
  return QIcon(QPixmap::fromImage(image));
}

// The long instructions of the commentary line fit the narrow map of 640 x 480 in a smaller
// type rather than being cut off.
void FitText(QLabel* label, int width) {
  constexpr int kNormal = 11, kSmallest = 8;
  QFont f = label->font();
  int size = kNormal;
  for (; size > kSmallest; --size) {
    f.setPixelSize(size);
    if (QFontMetrics(f).horizontalAdvance(label->text()) <= width - 2) break;
  }
  if (label->font().pixelSize() == size) return;
  f.setPixelSize(size);
  label->setFont(f);
}

MouseButton ButtonOf(Qt::MouseButton b) {
  if (b == Qt::LeftButton) return MouseButton::Left;
  if (b == Qt::RightButton) return MouseButton::Right;
  return MouseButton::Other;
}

}  // namespace

MainWindow::MainWindow(Game& game) : game_(game) {
  setWindowTitle(QStringLiteral("Tumbra"));
  QFont f = font();
  f.setPixelSize(11);
  setFont(f);
  BuildMenus();
  BuildControls();
}

void MainWindow::BuildMenus() {
  for (const MenuEntry& top : MenuBar()) {
    QMenu* menu = menuBar()->addMenu(ToQString(top.text));
    AddEntries(menu, top.children);
  }
}

void MainWindow::AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& e : entries) {
    if (e.separator) {
      menu->addSeparator();
    } else if (!e.children.empty()) {
      AddEntries(menu->addMenu(ToQString(e.text)), e.children);
    } else {
      QAction* action = menu->addAction(ToQString(e.text));
      if (!e.shortcut.empty()) action->setShortcut(QKeySequence(ToQString(e.shortcut)));
      const MenuCommand command = e.command;
      connect(action, &QAction::triggered, this, [this, command] { Forward(command); });
      actions_[static_cast<std::size_t>(command)] = action;
    }
  }
  // Only the Preferences choices carry check marks.
  for (int i = 1; i <= 6; ++i) {
    if (i <= 4 && ActionFor(SpeedItem(i))) ActionFor(SpeedItem(i))->setCheckable(true);
    if (ActionFor(BordersItem(i))) ActionFor(BordersItem(i))->setCheckable(true);
    if (i <= 2 && ActionFor(SoundItem(i))) ActionFor(SoundItem(i))->setCheckable(true);
  }
}

void MainWindow::BuildControls() {
  auto* client = new ClientArea(this, game_);
  setCentralWidget(client);
  auto set = [this](ControlId id, QWidget* w) { controls_[static_cast<std::size_t>(id)] = w; };
  set(ControlId::MapArea, new MapView(client, game_));
  for (ControlId id : {ControlId::PassTurnBut, ControlId::ResignBut, ControlId::TroopMoveUp,
                       ControlId::TroopMoveDn, ControlId::CancelBut})
    set(id, new QPushButton(client));
  set(ControlId::PlyrFrame, new QGroupBox(client));
  set(ControlId::CntryFrame, new QGroupBox(client));
  set(ControlId::TroopMoveLbl, new QLabel(client));
  set(ControlId::TroopMoveNum, new QLineEdit(client));
  int quarters = 1;
  for (ControlId id : {ControlId::TroopMoveQtr, ControlId::TroopMoveHlf, ControlId::TroopMove3Qt,
                       ControlId::TroopMoveAll}) {
    auto* b = new QToolButton(client);
    b->setIcon(FractionIcon(quarters++));
    b->setIconSize(QSize(13, 13));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    set(id, b);
  }
  for (ControlId id : {ControlId::Commentary, ControlId::Oopsie}) {
    auto* label = new QLabel(client);
    label->setAutoFillBackground(true);
    label->setTextFormat(Qt::PlainText);
    set(id, label);
  }
  panels_.Build(static_cast<QGroupBox*>(WidgetFor(ControlId::PlyrFrame)),
                static_cast<QGroupBox*>(WidgetFor(ControlId::CntryFrame)));
  panels_.WatchClicks(this);
  WidgetFor(ControlId::MapArea)->installEventFilter(this);
  client->installEventFilter(this);
  ConnectSideControls();
}

template <typename F>
void MainWindow::Act(F&& handler) {
  handler();
  Sync();
}

void MainWindow::ConnectSideControls() {
  auto onClick = [this](ControlId id, auto handler) {
    auto* button = static_cast<QAbstractButton*>(WidgetFor(id));
    connect(button, &QAbstractButton::clicked, this, [this, handler] { Act(handler); });
  };
  onClick(ControlId::PassTurnBut, [this] { PassTurn(game_); });
  onClick(ControlId::ResignBut, [this] { ResignPressed(game_); });
  onClick(ControlId::CancelBut, [this] { CancelMove(game_); });
  onClick(ControlId::TroopMoveUp, [this] { TroopMoveUp(game_); });
  onClick(ControlId::TroopMoveDn, [this] { TroopMoveDown(game_); });
  onClick(ControlId::TroopMoveQtr, [this] { TroopMoveFraction(game_, 1); });
  onClick(ControlId::TroopMoveHlf, [this] { TroopMoveFraction(game_, 2); });
  onClick(ControlId::TroopMove3Qt, [this] { TroopMoveFraction(game_, 3); });
  onClick(ControlId::TroopMoveAll, [this] { TroopMoveFraction(game_, 4); });
  auto* box = static_cast<QLineEdit*>(WidgetFor(ControlId::TroopMoveNum));
  connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
    Act([this, text] { TroopMoveNumChanged(game_, FromQString(text)); });
  });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QMainWindow::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (const int slot = panels_.SlotOfName(watched); slot != 0) {
    if (mouse->button() == Qt::LeftButton) Act([this, slot] { ClickPlayerName(game_, slot); });
    return true;
  }
  if (panels_.IsCountryName(watched)) {
    if (mouse->button() == Qt::LeftButton) Act([this] { ClickCountryName(game_); });
    return true;
  }
  QWidget* map = WidgetFor(ControlId::MapArea);
  if (watched == map) {
    // The map shows its picture scaled by a whole factor over the screen's; click positions
    // go back to picture pixels, then to the client area the picture starts in.
    const qreal ratio = map->devicePixelRatioF();
    const int whole = std::max(1, static_cast<int>(std::floor(ratio + 1e-6)));
    const QPointF p = mouse->position() * ratio / whole;
    const ControlState& area = game_.window.Control(ControlId::MapArea);
    Act([&] { MapMouseDown(game_, ButtonOf(mouse->button()), area.x + p.x(), area.y + p.y()); });
    return true;
  }
  if (watched == centralWidget()) {
    const QPointF p = mouse->position();
    Act([&] { MapMouseDown(game_, ButtonOf(mouse->button()), p.x(), p.y()); });
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::Forward(MenuCommand command) {
  // Exit writes the settings itself; the close that follows must not write them again.
  if (command == MenuCommand::Exit) closing_ = true;
  OnMenuCommand(game_, command);
  Sync();
}

void MainWindow::Sync() {
  const MainWindowModel& m = game_.window;
  setWindowTitle(ToQString(m.caption));

  for (std::size_t i = 0; i < kNumMenuCommands; ++i) {
    QAction* a = actions_[i];
    if (!a) continue;
    a->setEnabled(m.menu[i].enabled);
    if (a->isCheckable()) a->setChecked(m.menu[i].checked);
  }

  if (m.width > 0 && m.height > 0) {
    // The model gives the outer frame; the window manager's frame is what lies outside us.
    int frameW = 0, frameH = 0;
    if (isVisible()) {
      frameW = frameGeometry().width() - geometry().width();
      frameH = frameGeometry().height() - geometry().height();
    }
    const QSize inner(m.width - frameW, m.height - frameH);
    if (size() != inner) setFixedSize(inner);
    // The window goes where the game puts it (centred on a new size), and otherwise stays
    // where the player moved it.
    if (m.placements != placementsSeen_) {
      move(m.left, m.top);
      placementsSeen_ = m.placements;
    }
  }

  for (std::size_t i = 0; i < kNumControls; ++i) {
    QWidget* w = controls_[i];
    const ControlState& c = m.controls[i];
    w->setGeometry(c.x, c.y, c.width, c.height);
    w->setVisible(c.visible);
    w->setEnabled(c.enabled);
    const QString text = ToQString(c.text);
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text() != text) label->setText(text);
      FitText(label, c.width);
      QPalette pal = label->palette();
      pal.setColor(QPalette::Window, ToQColor(c.back));
      pal.setColor(QPalette::WindowText, ToQColor(c.fore));
      label->setPalette(pal);
    } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
      // The fraction buttons show their pictures; the text is their tip.
      tool->setToolTip(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      button->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (edit->text() != text) edit->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      frame->setTitle(text);
    }
  }
  panels_.Sync(m.players, m.country);
  auto* box = static_cast<QLineEdit*>(WidgetFor(ControlId::TroopMoveNum));
  if (m.numberBoxFocus != focusSeen_) {
    focusSeen_ = m.numberBoxFocus;
    if (box->isVisible()) {
      box->setFocus(Qt::OtherFocusReason);
      box->selectAll();
    }
  }
  QPalette pal = centralWidget()->palette();
  pal.setColor(QPalette::Window, ToQColor(kWindowBackground));
  centralWidget()->setPalette(pal);
  centralWidget()->setAutoFillBackground(true);
  // The player-kind icons are painted on the client area itself.
  centralWidget()->update();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  if (event->key() == Qt::Key_Escape) {
    closing_ = true;
    OnKey(game_, Key::Escape);
  } else if (shift && event->key() == Qt::Key_D) {
    OnKey(game_, Key::ShiftD);
  } else if (shift && event->key() == Qt::Key_N) {
    OnKey(game_, Key::ShiftN);
  } else {
    QMainWindow::keyPressEvent(event);
    return;
  }
  Sync();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    closing_ = true;
    OnCloseWindow(game_);
  }
  event->accept();
}

}  // namespace tumbra
