#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include "core/commands.h"
#include "core/game.h"
#include "ui/client_area.h"
#include "ui/map_view.h"
#include "ui/text_codec.h"

namespace tumbra {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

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
  for (ControlId id : {ControlId::TroopMoveQtr, ControlId::TroopMoveHlf, ControlId::TroopMove3Qt,
                       ControlId::TroopMoveAll}) {
    auto* b = new QToolButton(client);
    QFont small = b->font();
    small.setPixelSize(7);
    b->setFont(small);
    set(id, b);
  }
  for (ControlId id : {ControlId::Commentary, ControlId::Oopsie}) {
    auto* label = new QLabel(client);
    label->setAutoFillBackground(true);
    label->setTextFormat(Qt::PlainText);
    set(id, label);
  }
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
    if (pos() != QPoint(m.left, m.top)) move(m.left, m.top);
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
      QPalette pal = label->palette();
      pal.setColor(QPalette::Window, ToQColor(c.back));
      pal.setColor(QPalette::WindowText, ToQColor(c.fore));
      label->setPalette(pal);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      button->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (edit->text() != text) edit->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      frame->setTitle(text);
    }
  }
  QPalette pal = centralWidget()->palette();
  pal.setColor(QPalette::Window, ToQColor(kWindowBackground));
  centralWidget()->setPalette(pal);
  centralWidget()->setAutoFillBackground(true);
  update();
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
